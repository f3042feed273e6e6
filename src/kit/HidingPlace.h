#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kit {

// A bed or a chest the player can hide in; the mother stands at its stand
// point when she comes to pull him out. A trigger collider on its object is
// the zone within which "Interact" takes the player in; inside he is put at
// the hiding anchor, or at the place's own object when there is none.
class HidingPlace : public engine::Component {
public:
    static constexpr int kBed = 0;
    static constexpr int kChest = 1;

    int kind = kBed;
    engine::Ref<engine::SceneObject> enemyStandPoint;
    engine::Ref<engine::SceneObject> hidingAnchor;

    void describe(engine::Describer& d) override;
};

} // namespace kit
