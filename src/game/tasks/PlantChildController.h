#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

namespace game {

class PlantsController;

// On the planting child: the end of its animation ends the planting.
class PlantChildController : public engine::Component {
public:
    engine::Ref<PlantsController> plantsController;

    void describe(engine::Describer& d) override;

    void FunctionCallAfterAnim();
};

} // namespace game
