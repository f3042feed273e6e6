/*
 * Exposes the place's settings to the describer. The class holds data only: PlayerController reads
 * hidingAnchor when it moves the player in, and nothing here acts by itself.
 */
#include "kit/HidingPlace.h"

#include "engine/animation/LegacyAnimation.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"

namespace kit {

void HidingPlace::describe(engine::Describer& d) {
    d.field("kind", kind);
    d.field("enemyStandPoint", enemyStandPoint);
    d.field("hidingAnchor", hidingAnchor);
    d.field("pullOutAnimationID", pullOutAnimationID);
    d.field("pullOutCameraClip", pullOutCameraClip);
    d.field("hidingAnimation", hidingAnimation);
    d.field("unhideClip", unhideClip);
}

} // namespace kit
