/*
 * Moves a door between closed and its two open states and plays the clips and sounds for it. A
 * touch enters through InteractDoor, which opens, closes or refuses; a refusal starts lockedDoor,
 * which borrows the hint widget of GamePlayManager. Locks come off one by one through removeLock.
 * A saved state must be restored after awake has run, since awake closes the door.
 */
#include "game/doors/Door.h"

#include "engine/Engine.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/Describer.h"
#include "engine/ui/Text.h"
#include "game/audio/ClipSequencer.h"
#include "game/level/GamePlayManager.h"

namespace game {

void Door::describe(engine::Describer& d) {
    d.field("animationDoor", animationDoor);
    d.field("openNameA", openNameA);
    d.field("openNameB", openNameB);
    d.field("closeNameA", closeNameA);
    d.field("closeNameB", closeNameB);
    d.field("tryOpenName", tryOpenName);
    d.field("locked", locked);
    d.field("openSound", openSound);
    d.field("closeSound", closeSound);
    d.field("tryOpenSound", tryOpenSound);
    d.field("unlockSound", unlockSound);
    d.field("keyID", keyID);
    d.field("state", state);
    d.field("locksCount", locksCount);

    d.operation("InteractDoor", &Door::InteractDoor);
    d.operation("UnlockDoor", &Door::UnlockDoor);
    d.operation("UpdateState", &Door::UpdateState);
    d.operation("LoadState", &Door::LoadState);

    d.sequence("lockedDoor", &Door::lockedDoor);
}

void Door::awake() {
    state = kClosed;
}

void Door::InteractDoor(int sideID) {
    // A touch while a clip is playing is dropped, the rattle included.
    if (animating()) return;
    if (locked) {
        refuse(true, true);
        return;
    }
    // One lock rattles, two stay silent, and any count other than 0, 1 or 2 rattles and is logged
    // like a locked door.
    switch (locksCount) {
    case 0:
        openOrClose(sideID);
        break;
    case 1:
        refuse(false, true);
        break;
    case 2:
        refuse(false, false);
        break;
    default:
        refuse(true, true);
        break;
    }
}

void Door::UnlockDoor() {
    playSound(unlockSound);
    locked = false;
}

void Door::UpdateState() {
    // The count alone decides; the locked flag is not looked at here.
    if (locksCount > 0) return;
    if (auto* body = object().getComponent<engine::Rigidbody>()) body->isKinematic = false;
}

void Door::LoadState() {
    if (animationDoor) {
        // An open door is shown by playing its opening clip again, without the sound; a closed one
        // plays nothing.
        if (state == kOpenA) play(openNameA);
        if (state == kOpenB) play(openNameB);
    }
    UpdateState();
}

// The hint widget is shared: of overlapping refusals the first to end hides it.
engine::Sequence Door::lockedDoor() {
    if (locksCount == 1) ClipSequencer::lockedDoorTried();
    GamePlayManager* board = GamePlayManager::Instance.get();
    if (!board || !board->notfoundkey) co_return;
    // This Ref is tested again after the wait, since the widget may be gone by then.
    const engine::Ref<engine::Text> hint = board->notfoundkey;
    hint->object().setActive(true);
    // One lock, two or three: each has its text; other counts keep the last one.
    const std::size_t entry = static_cast<std::size_t>(locksCount - 1);
    // Two locks show entry 1. A count of 0 wraps to a huge entry, which these tests keep out.
    if (locksCount >= 1 && locksCount <= 3 && entry < board->keyinformation.size())
        hint->text = board->keyinformation[entry];
    co_await wait(2.0f);
    if (hint) hint->object().setActive(false);
}

void Door::removeLock() {
    locksCount -= 1;
    UpdateState();
}

void Door::restore(Snapshot saved) {
    // Both values go in first, because LoadState reads them.
    state = saved.state;
    locksCount = saved.locksCount;
    LoadState();
}

void Door::refuse(bool logged, bool rattles) {
    if (logged) engine::Log::info("Locked");
    startSequence(lockedDoor());
    if (!rattles) return;
    playSound(tryOpenSound);
    play(tryOpenName);
}

void Door::openOrClose(int sideID) {
    if (state == kClosed) {
        playSound(openSound);
        const bool sideA = sideID == 0;
        play(sideA ? openNameA : openNameB);
        // The state changes as the clip starts and remembers the side: opened with sideID 0, the
        // door closes with closeNameA from either side.
        state = sideA ? kOpenA : kOpenB;
        return;
    }
    playSound(closeSound);
    play(state == kOpenA ? closeNameA : closeNameB);
    state = kClosed;
}

void Door::play(const std::string& clip) {
    if (animationDoor) animationDoor->play(clip);
}

void Door::playSound(const engine::AudioClip* clip) {
    if (clip) engine().audio().playClipAtPoint(*clip, object().position());
}

bool Door::animating() const {
    return animationDoor && animationDoor->isPlaying();
}

} // namespace game
