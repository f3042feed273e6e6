#pragma once

#include <random>

namespace engine {
class Engine;
}
namespace kit {
class PlayerController;
}

namespace app {

class Controls;

// What the autoplay works with on one frame: the engine it reads the scene
// from, its hands on the controls, the boy it plays, and the clock.
struct PlayFrame {
    engine::Engine& engine;
    Controls& controls;
    kit::PlayerController& player;
    std::mt19937& random;
    // Unscaled seconds since the run began, and the frame's length.
    double time;
    float delta;
};

} // namespace app
