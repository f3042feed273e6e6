#pragma once

#include "app/autoplay/Controls.h"
#include "app/autoplay/HousePlay.h"
#include "app/autoplay/PunishmentPlay.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Scene;
class SceneObject;
} // namespace engine
namespace kit {
class PlayerController;
}

namespace app {

// A player of our own for headless runs and the window: it plays the whole
// game through the input a person uses (the engine's buttons and axes, the
// scenes' on-screen buttons) from whatever scene it is given, and tells its
// story in the log as it goes: the keys found, the catches, the chores and
// exercises served, the escape or the game over.
class AutoPlayer {
public:
    // `skill` (0..1) is how careful it is with the mother; `seed` drives
    // its own few choices, apart from the game's random numbers. One that
    // `readsHud` knows her only from the HUD's stealth cues.
    AutoPlayer(engine::Engine& engine, std::uint32_t seed, float skill, bool readsHud = false);

    // Plays the frame about to run, at unscaled `time`; false once the game
    // has ended (escaped or over) and its last panel has been seen.
    bool beforeFrame(double time, float delta);

private:
    void noteSceneStart(engine::Scene& scene);
    // Whether the game has reached one of its ends; tells it once.
    bool watchTheEnds(double time);
    // Clicks through a panel that waits for a button: an intro's skip, a title's start.
    void pressOn(double time);

    engine::Engine& engine_;
    Controls controls_;
    std::mt19937 random_;
    float skill_;
    bool readsHud_;
    std::uint64_t startsSeen_ = 0;
    std::string scene_;
    std::optional<HousePlay> house_;
    std::optional<PunishmentPlay> punishment_;
    int catches_ = -1;
    std::string serving_;
    bool escaping_ = false;
    std::optional<double> endedAt_;
    double pressedAt_ = -1.0e9;
    // The running scene's buttons that move on, and its boy.
    std::vector<engine::Ref<engine::SceneObject>> movingOn_;
    engine::Ref<kit::PlayerController> player_;
};

} // namespace app
