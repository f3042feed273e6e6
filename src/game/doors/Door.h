#pragma once

#include "engine/memory/Ref.h"
#include "engine/sequence/Sequence.h"
#include "kit/Lockable.h"

#include <string>

namespace engine {
class LegacyAnimation;
struct AudioClip;
} // namespace engine

namespace game {

// A door of the house. Touched from a side it opens away from that side, or
// closes; a locked door (it needs its key) or one still held by locks or
// boards refuses, rattles in most cases and shows a hint for two seconds.
class Door : public kit::Lockable {
public:
    static constexpr int kClosed = 0;
    static constexpr int kOpenA = 1;
    static constexpr int kOpenB = 2;

    engine::Ref<engine::LegacyAnimation> animationDoor;
    std::string openNameA;
    std::string openNameB;
    std::string closeNameA;
    std::string closeNameB;
    std::string tryOpenName;
    bool locked = false;
    const engine::AudioClip* openSound = nullptr;
    const engine::AudioClip* closeSound = nullptr;
    const engine::AudioClip* tryOpenSound = nullptr;
    const engine::AudioClip* unlockSound = nullptr;
    int keyID = 0;
    int state = kClosed;
    int locksCount = 0;

    void describe(engine::Describer& d) override;

    // Side 0 is side A; any other number side B.
    void InteractDoor(int sideID);
    // The key was used: unlocked for good, still closed.
    void UnlockDoor();
    // With no lock left the door's rigid body is handed to the physics.
    void UpdateState();
    // Shows the door as `state` says, after a saved game set it.
    void LoadState();

    engine::Sequence lockedDoor();

    void removeLock() override;
    void removeAllLocks() override { locksCount = 0; }
    Snapshot snapshot() const override { return {state, locksCount}; }
    void restore(Snapshot saved) override;

protected:
    void awake() override;

private:
    void refuse(bool logged, bool rattles);
    void openOrClose(int sideID);
    void play(const std::string& clip);
    void playSound(const engine::AudioClip* clip);
    bool animating() const;
};

} // namespace game
