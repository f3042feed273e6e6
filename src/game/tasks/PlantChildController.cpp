/*
 * Reports the end of the child's animation to the planter, then hides the child's own object.
 */
#include "game/tasks/PlantChildController.h"

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"
#include "game/tasks/PlantsController.h"

namespace game {

void PlantChildController::describe(engine::Describer& d) {
    d.field("plantsController", plantsController);
    d.operation("FunctionCallAfterAnim", &PlantChildController::FunctionCallAfterAnim);
}

void PlantChildController::FunctionCallAfterAnim() {
    if (plantsController)
        plantsController->AnimationOff();
    else
        engine::Log::warning("PlantChildController on {}: no plantsController to report to",
                             object().path());
    // Runs with or without a planter, so the child disappears either way, after the report has
    // been made.
    object().setActive(false);
}

} // namespace game
