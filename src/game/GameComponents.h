#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the game's own components under their class names, so scene files
// can name them; registering again changes nothing.
void registerGameComponents(engine::ComponentRegistry& registry);

} // namespace game
