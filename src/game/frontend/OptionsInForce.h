#pragma once

namespace engine {
class Systems;
}

namespace game {

// Puts the stored options that the engine's systems hold in force: the
// master volume on the listener, and each category's volume under its
// switch (music under the music switch, effects and voices under the sound
// switch). The view and the player read theirs as they draw and turn.
class OptionsInForce {
public:
    static void apply(engine::Systems& engine);
};

} // namespace game
