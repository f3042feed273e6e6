#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kit {

// A bed or a chest the player can hide in; the mother stands at its stand
// point when she comes to pull him out.
class HidingPlace : public engine::Component {
public:
    static constexpr int kBed = 0;
    static constexpr int kChest = 1;

    int kind = kBed;
    engine::Ref<engine::SceneObject> enemyStandPoint;

    void describe(engine::Describer& d) override;
};

} // namespace kit
