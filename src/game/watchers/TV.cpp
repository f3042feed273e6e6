/*
 * Switches an object and an animator on while something tagged Player stays in the trigger, and
 * off when it exits. Both halves go through run, which skips whichever reference is empty.
 */
#include "game/watchers/TV.h"

#include "engine/animation/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/Describer.h"

namespace game {

void TV::describe(engine::Describer& d) {
    d.field("tv", tv);
    d.field("fatherAnim", fatherAnim);
    d.field("father_anim", father_anim);
}

// With no fatherAnim, a father_anim filled in by the scene is kept.
void TV::awake() {
    if (fatherAnim) father_anim = fatherAnim->getComponent<engine::Animator>();
}

void TV::onTriggerStay(engine::Collider& other) {
    if (other.object().tag() == "Player") run(true);
}

void TV::onTriggerExit(engine::Collider& other) {
    if (other.object().tag() == "Player") run(false);
}

void TV::run(bool running) {
    if (tv) tv->setActive(running);
    if (father_anim) father_anim->setEnabled(running);
}

} // namespace game
