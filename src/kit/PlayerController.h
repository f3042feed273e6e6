#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class LegacyAnimation;
}

namespace kit {

class HidingPlace;

// The first-person character: the flags and limits the game's components
// read and set on it, and the camera whose animation plays the idle and hit.
class PlayerController : public engine::Component {
public:
    // While set the player can neither move nor look.
    bool locked = false;
    bool movementLocked = false;
    bool crouching = false;
    bool moving = false;
    bool catchable = true;
    // None while the player is not hiding.
    engine::Ref<HidingPlace> hidingPlace;

    float lookSensitivity = 50.0f;
    float minPitch = -90.0f;
    float maxPitch = 90.0f;
    bool clampYaw = false;
    float standingHeight = 1.8f;
    float crouchingHeight = 1.0f;

    engine::Ref<engine::SceneObject> camera;
    engine::Ref<engine::LegacyAnimation> cameraAnimation;
    std::string idleClip = "Idle";
    std::string hitClip = "Hit";

    void describe(engine::Describer& d) override;
};

} // namespace kit
