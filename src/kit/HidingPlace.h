#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

#include <string>

namespace engine {
class LegacyAnimation;
}

namespace kit {

// A bed or a chest the player can hide in; the mother stands at its stand
// point when she comes to pull him out. A trigger collider on its object is
// the zone within which "Interact" takes the player in; inside he is put at
// the hiding anchor, or at the place's own object when there is none.
//
// Pulled out of a bed, the mother's body plays its pull-out number and the
// player's camera its pull-out clip; a chest opens with its own animation's
// unhide clip, when it has an animation.
class HidingPlace : public engine::Component {
public:
    static constexpr int kBed = 0;
    static constexpr int kChest = 1;

    int kind = kBed;
    engine::Ref<engine::SceneObject> enemyStandPoint;
    engine::Ref<engine::SceneObject> hidingAnchor;
    int pullOutAnimationID = 0;
    std::string pullOutCameraClip;
    engine::Ref<engine::LegacyAnimation> hidingAnimation;
    std::string unhideClip;

    void describe(engine::Describer& d) override;
};

} // namespace kit
