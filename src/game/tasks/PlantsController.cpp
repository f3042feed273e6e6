#include "game/tasks/PlantsController.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"
#include "game/level/GamePlayManager.h"

namespace game {

void PlantsController::describe(engine::Describer& d) {
    d.field("plants", plants);
    d.field("anim", anim);
    d.field("child", child);
    d.operation("AnimationOff", &PlantsController::AnimationOff);
    d.operation("PlantsOn", &PlantsController::PlantsOn);
    d.operation("PlantChildOn", &PlantsController::PlantChildOn);
}

void PlantsController::AnimationOff() {
    if (anim) {
        anim->setEnabled(false);
        anim->object().setTag("Interact");
    }
    // Outside the check above, so the plants appear even when no animator is set.
    PlantsOn();
}

void PlantsController::PlantsOn() {
    for (const engine::Ref<engine::SceneObject>& plant : plants)
        if (plant) plant->setActive(true);
}

void PlantsController::PlantChildOn() {
    if (child) child->setActive(true);
    if (auto* own = object().getComponent<engine::Animator>()) own->setEnabled(false);
    GamePlayManager* board = GamePlayManager::Instance.get();
    if (!board) {
        engine::Log::warning("PlantsController on {}: the level has no GamePlayManager",
                             object().path());
        return;
    }
    // In the board's message place; the planter's own timer takes it away.
    board->ShowMessage(board->packedMessage, std::nullopt);
    if (board->SPackTrigger) board->SPackTrigger->setActive(true);
    startSequence(HidePackedMessage());
}

// Stopping every sequence of the planter cuts short the timer of a second
// hand-over, so the message goes five seconds after the first.
engine::Sequence PlantsController::HidePackedMessage() {
    co_await wait(kMessageSeconds);
    // The manager is looked up again after the wait, because it may have gone with its level in
    // the meantime.
    if (GamePlayManager::Instance && GamePlayManager::Instance->packedMessage)
        GamePlayManager::Instance->packedMessage->setActive(false);
    stopAllSequences();
}

} // namespace game
