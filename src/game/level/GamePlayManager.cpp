#include "game/level/GamePlayManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Describer.h"
#include "engine/ui/Text.h"

namespace game {

engine::Ref<GamePlayManager> GamePlayManager::Instance;

void GamePlayManager::describe(engine::Describer& d) {
    d.field("notfoundkey", notfoundkey);
    d.field("keyinformation", keyinformation);
    d.field("KeyNotfoundPannel", KeyNotfoundPannel);
    d.field("levelfalsepannel", levelfalsepannel);
    d.field("keypick", keypick);
    d.field("keypick2", keypick2);
    d.field("screen_message", screen_message);
    d.field("Door", Door);
    d.field("Counter", Counter);
    d.field("Quest", Quest);
    d.field("message", message);
    d.field("enter_str", enter_str);
    d.field("exit_str", exit_str);
    d.field("packedMessage", packedMessage);
    d.field("sellMessage", sellMessage);
    d.field("seller", seller);
    d.field("sellerIndicator", sellerIndicator);
    d.field("SPack", SPack);
    d.field("SPackButton", SPackButton);
    d.field("SPackTrigger", SPackTrigger);
    d.field("UI", UI);
    d.field("Punish", Punish);

    d.operation("UIControll", &GamePlayManager::UIControll);
    d.operation("SPackaging", &GamePlayManager::SPackaging);

    d.sequence("Failed", &GamePlayManager::Failed);
}

void GamePlayManager::awake() {
    Instance = this;
}

void GamePlayManager::UIControll(bool temp) {
    for (const engine::Ref<engine::SceneObject>& control : UI)
        setShown(control, temp);
}

void GamePlayManager::SPackaging() {
    setShown(SPack, true);
    if (SPack) {
        if (engine::Animator* anim = SPack->getComponent<engine::Animator>())
            anim->setEnabled(true);
    }
    setShown(SPackButton, false);
    UIControll(false);
}

engine::Sequence GamePlayManager::Failed() {
    co_await wait(2.0f);
    setShown(levelfalsepannel, true);
}

engine::Sequence GamePlayManager::SellMessage() {
    co_await wait(3.0f);
    setShown(sellMessage, false);
}

void GamePlayManager::setShown(const engine::Ref<engine::SceneObject>& target, bool shown) {
    if (target) target->setActive(shown);
}

} // namespace game
