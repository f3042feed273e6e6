#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class BoxCollider;
}

namespace game {

class Enemy;
struct DifficultyFactors;

// Puts the stored difficulty in force as the house wakes: Easy and Hard
// multiply the mother's sight, hearing, pace, reach and blind chase, and the
// father's sight zone, by their factors (see DifficultyTable). Normal leaves
// the house as its scene file says, to the last bit.
class DifficultyScaler : public engine::Component {
public:
    engine::Ref<Enemy> mother;
    // The father's sight zone; it grows or shrinks across the floor, about
    // its middle, and keeps its height.
    engine::Ref<engine::BoxCollider> fatherSight;

    void describe(engine::Describer& d) override;

protected:
    void awake() override;

private:
    void scaleMother(const DifficultyFactors& factors);
    void scaleFatherSight(const DifficultyFactors& factors);
};

} // namespace game
