#pragma once

#include "engine/math/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Input;
class SceneObject;
} // namespace engine

namespace kit {
class PlayerController;
}

namespace app {

// The autoplay's hands: the buttons, the stick and the swipe of the engine's
// input, and the on-screen buttons, just as a person or an input script
// works them. Nothing else reaches the game.
class Controls {
public:
    explicit Controls(engine::Input& input) : input_(input) {}

    // Lets go of what the previous frame tapped; first thing of each frame.
    void beginFrame();
    // Presses a button for one frame.
    void tap(std::string_view button);
    // x strafes, y walks forward.
    void walk(engine::Vec2 axes);
    // Turns the view towards `target` by at most `maxDegrees`, level when
    // `level`; the yaw still to turn afterwards, in degrees either way.
    float face(const kit::PlayerController& player, const engine::Vec3& target, float maxDegrees,
               bool level = false);
    // Clicks the on-screen button on `object`; false when there is none to click.
    static bool click(const engine::SceneObject* object);

private:
    engine::Input& input_;
    std::vector<std::string> tapped_;
};

} // namespace app
