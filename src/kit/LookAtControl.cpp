#include "kit/LookAtControl.h"

#include "engine/math/Rotation.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"
#include "engine/time/Time.h"

namespace kit {

void LookAtControl::describe(engine::Describer& d) {
    d.field("active", active);
    d.field("head", head);
    d.field("target", target);
    d.field("turnSpeed", turnSpeed);
}

// After the updates, so the head turns from where her body put it this frame.
void LookAtControl::lateUpdate() {
    if (!active || !head || !target) return;
    const engine::Vec3 towards = target->position() - head->position();
    if (glm::dot(towards, towards) < 1.0e-10f) return;
    head->setRotation(engine::rotateTowards(head->rotation(), engine::lookRotation(towards),
                                            turnSpeed * time().deltaTime()));
}

} // namespace kit
