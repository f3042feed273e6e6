/*
 * Counts picked keys, unlocks the door listed for each, and swaps message objects in one shared
 * place on the screen. A pick enters through ITemPickShow, which passes ids 0 and 1 on to KeyFound
 * and deals with the others itself. KeyFound works from the value of Counter, so the count must be
 * raised before it runs. Messages go through ShowMessage, which shares shownMessage_ and one named
 * timer with HideMessage.
 */
#include "game/level/GamePlayManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"
#include "engine/ui/Text.h"
#include "game/SceneRefs.h"
#include "game/level/GameControll.h"
#include "kit/Lockable.h"

namespace game {

namespace {

// The timer runs under a fixed name so that a new message can stop the one still counting.
constexpr const char* kMessageTimer = "HideMessage";

} // namespace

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
    d.field("mainDoorQuest", mainDoorQuest);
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
    d.operation("Failed", &GamePlayManager::StartFailed);

    d.sequence("Failed", &GamePlayManager::Failed);
}

void GamePlayManager::awake() {
    Instance = this;
}

void GamePlayManager::ITemPickShow(engine::SceneObject& obj, std::optional<int> itemID) {
    // The picked item itself says whether it is a key: asking the item that
    // woke last counts scissors taken after a key woke as a key, and hides
    // the controls for good when a key is taken after another item woke.
    if (itemID == 0 || itemID == 1) {
        // Raised before KeyFound, which uses the new value as door index too: the first key makes
        // Counter 1 and frees Door[1].
        ++Counter;
        KeyFound();
        return;
    }
    // A missing id equals none of the numbers, so an object that is no item takes the else branch
    // and may play its animation.
    if (itemID == 3) {
        ShowMessage(sellMessage);
        setShown(sellerIndicator, false);
    } else {
        UIControll(false);
        playAnimation(&obj);
    }
    obj.setTag("Untagged");
}

void GamePlayManager::KeyFound() {
    GameControll* control = GameControll::instance.get();
    if (Counter == 1) {
        if (control) setShown(control->maindorekey, true);
        if (Quest && !mainDoorQuest.empty()) Quest->text = mainDoorQuest;
        if (control) control->StartKeybar();
        ShowMessage(keypick);
    }
    if (Counter == 2) {
        setShown(KeyNotfoundPannel, false);
        ShowMessage(keypick2);
    }
    // Runs for a third or later key as well, although only the first two have a message.
    UnlockDoorOfKey(Counter);
}

void GamePlayManager::UnlockDoorOfKey(int key) {
    // With three entries, keys 0 to 2 are listed; key 3 gives a null entry and ends in the warning
    // instead of reading past the list.
    const bool listed = key >= 0 && key < static_cast<int>(Door.size());
    const engine::SceneObject* entry = listed ? Door[static_cast<std::size_t>(key)].get() : nullptr;
    kit::Lockable* door = entry ? entry->getComponent<kit::Lockable>() : nullptr;
    if (!door) {
        engine::Log::warning("GamePlayManager: Door entry {} has no door", key);
        return;
    }
    door->removeAllLocks();
}

void GamePlayManager::UIControll(bool temp) {
    for (const engine::Ref<engine::SceneObject>& control : UI)
        setShown(control, temp);
}

void GamePlayManager::SPackaging() {
    setShown(SPack, true);
    playAnimation(SPack.get());
    setShown(SPackButton, false);
    UIControll(false);
}

void GamePlayManager::StartFailed() {
    startSequence(Failed(), "Failed");
}

engine::Sequence GamePlayManager::Failed() {
    co_await wait(2.0f);
    setShown(levelfalsepannel, true);
}

void GamePlayManager::ShowMessage(const engine::Ref<engine::SceneObject>& line,
                                  std::optional<float> seconds) {
    // An empty line leaves the message on screen and its timer as they are.
    if (!line) return;
    // Showing the same line again does not hide it first; only its time starts anew.
    if (shownMessage_ != line) setShown(shownMessage_, false);
    shownMessage_ = line;
    setShown(line, true);
    // Stopped even when no time is given, since HideMessage hides whatever line is current when it
    // wakes. With three-second messages at 0 s and 2 s, the old timer would take the second away
    // at 3 s instead of 5 s.
    stopSequence(kMessageTimer);
    if (seconds) startSequence(HideMessage(*seconds), kMessageTimer);
}

engine::Sequence GamePlayManager::HideMessage(float seconds) {
    co_await wait(seconds);
    setShown(shownMessage_, false);
    shownMessage_ = {};
}

void GamePlayManager::playAnimation(engine::SceneObject* target) {
    engine::Animator* anim = target ? target->getComponent<engine::Animator>() : nullptr;
    if (anim) anim->setEnabled(true);
}

} // namespace game
