#include "kit/PlayerController.h"

#include "engine/animation/LegacyAnimation.h"
#include "engine/scene/Describer.h"
#include "kit/HidingPlace.h"

namespace kit {

void PlayerController::describe(engine::Describer& d) {
    d.field("locked", locked);
    d.field("movementLocked", movementLocked);
    d.field("crouching", crouching);
    d.field("moving", moving);
    d.field("catchable", catchable);
    d.field("hidingPlace", hidingPlace);
    d.field("lookSensitivity", lookSensitivity);
    d.field("minPitch", minPitch);
    d.field("maxPitch", maxPitch);
    d.field("clampYaw", clampYaw);
    d.field("standingHeight", standingHeight);
    d.field("crouchingHeight", crouchingHeight);
    d.field("camera", camera);
    d.field("cameraAnimation", cameraAnimation);
    d.field("idleClip", idleClip);
    d.field("hitClip", hitClip);
}

} // namespace kit
