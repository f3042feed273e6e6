#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"
#include "engine/sequence/Sequence.h"

#include <vector>

namespace engine {
class Animator;
class SceneObject;
} // namespace engine

namespace game {

// The planting step of the house's side task: when the planting animation
// is over the plants stand and the planter can be touched; touched, it
// hands over to the packaging with the packed message and the packing stand.
class PlantsController : public engine::Component {
public:
    static constexpr float kMessageSeconds = 5.0f;

    std::vector<engine::Ref<engine::SceneObject>> plants;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SceneObject> child;

    void describe(engine::Describer& d) override;

    void AnimationOff();
    void PlantsOn();
    void PlantChildOn();

private:
    engine::Sequence HidePackedMessage();
};

} // namespace game
