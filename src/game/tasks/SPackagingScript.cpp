/*
 * Ends the packaging animation and moves the side task on to the seller through the level's
 * GamePlayManager, with a timer that hides the message again.
 */
#include "game/tasks/SPackagingScript.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"
#include "game/level/GamePlayManager.h"

namespace game {

void SPackagingScript::describe(engine::Describer& d) {
    d.field("message", message);
    d.operation("StopAnimation", &SPackagingScript::StopAnimation);
    d.operation("PlantChildOn", &SPackagingScript::PlantChildOn);
}

void SPackagingScript::StopAnimation() {
    stopOwnAnimation();
    if (GamePlayManager::Instance) GamePlayManager::Instance->UIControll(true);
    PlantChildOn();
}

void SPackagingScript::PlantChildOn() {
    // PlantChildOn is also an operation of its own, so it stops the animation itself; coming from
    // StopAnimation this merely repeats the disabling. Called alone, it leaves the controls as
    // they are.
    stopOwnAnimation();
    GamePlayManager* board = GamePlayManager::Instance.get();
    if (!board) {
        // With no board the message is still shown, and the timer below still hides it.
        if (message) message->setActive(true);
        engine::Log::warning("SPackagingScript on {}: the level has no GamePlayManager",
                             object().path());
    } else {
        // In the board's message place; the own timer takes it away.
        board->ShowMessage(message, std::nullopt);
        if (board->SPackTrigger) board->SPackTrigger->setActive(false);
        if (board->seller) board->seller->setTag("Interact");
        if (board->sellerIndicator) board->sellerIndicator->setActive(true);
    }
    startSequence(HideMessage());
}

void SPackagingScript::stopOwnAnimation() {
    if (auto* own = object().getComponent<engine::Animator>()) own->setEnabled(false);
}

// As the planter's: the first timer to fire stops the others.
engine::Sequence SPackagingScript::HideMessage() {
    co_await wait(kMessageSeconds);
    if (message) message->setActive(false);
    // Calls at 0 and 3 seconds hide the message at 5, not 8. This comes last because it stops this
    // sequence as well.
    stopAllSequences();
}

} // namespace game
