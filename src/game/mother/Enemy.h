#pragma once

#include "engine/math/Math.h"
#include "engine/memory/Ref.h"
#include "engine/sequence/Sequence.h"
#include "game/level/LevelEnemy.h"

#include <functional>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class DebugShapes;
class NavAgent;
struct AudioClip;
} // namespace engine

namespace kit {
class HidingPlace;
class PlayerController;
} // namespace kit

namespace game {

// The mother. She walks the first rounds her level gives her, then patrols
// random way points; she sees and hears the player, chases him, follows him
// blind for a while after losing sight, searches the last known point and
// checks the hiding place she saw him enter.
// Within reach of a seen player she catches him: both turn to face each
// other while his camera looks up to her head, and the level starts her
// punishment or, at the fourth catch, the game over. A player still inside
// the hiding place when her wait there ends is pulled out, and that is a
// catch as well.
// The house has one: the first to wake keeps the slot and a later copy
// removes its own object.
class Enemy : public LevelEnemy {
public:
    static engine::Ref<Enemy> Instance;

    engine::Ref<kit::PlayerController> player;
    engine::Ref<engine::SceneObject> head;
    int doorsLayer = 0;
    float seeDistance = 15.0f;
    // Degrees off the head's forward direction: x is the smallest and y the
    // largest angle that counts as seen, both inclusive.
    engine::Vec2 enemyFOV{0.0f, 60.0f};
    float closeDistance = 4.0f;
    float lostTime = 3.0f;
    float patrolTime = 3.0f;
    float walkSpeed = 1.5f;
    bool seePlayer = false;
    std::vector<const engine::AudioClip*> footSteps;
    const engine::AudioClip* catchSound = nullptr;
    const engine::AudioClip* hitSound = nullptr;
    std::vector<engine::Ref<engine::SceneObject>> wayPoints;
    // Her first rounds, walked in this order before she picks at random:
    // each one of `wayPoints`, and one may come again to keep her there.
    std::vector<engine::Ref<engine::SceneObject>> firstWayPoints;
    float wayPointWaitTime = 2.0f;
    float playerLookSpeed = 180.0f;
    float catchDistance = 1.2f;
    engine::Ref<engine::SceneObject> Mom;
    engine::Ref<engine::Animator> momanimator;

    void describe(engine::Describer& d) override;

    // A noise at `pos`: she goes to look unless she sees the player.
    void CallEnemy(engine::Vec3 pos);
    // The player has just gone into a hiding place while she saw him.
    void SendHidePlace();
    // Back to patrol after a catch.
    void RestartEnemyStats();
    void FootStepPlay();
    void PlayAnimationSound();
    // The catch step of her frame; see the class comment.
    void CatchingPlayer();

    // Her view cone and hearing ring in the colour of what she is doing, and
    // the point she last knew him at or heard a noise.
    void drawDebug(engine::DebugShapes& shapes) const override;

    // What her senses and steps made of the frame, read by the HUD and never
    // written from outside.
    struct Noise {
        engine::Vec3 at{0.0f};
        // She took it: she was not seeing him when it reached her.
        bool heard = false;
        // The point she took from it, on her floor.
        engine::Vec3 learned{0.0f};
    };
    bool chasing() const { return chasePlayer; }
    bool searching() const { return searchPlayer; }
    int searchProgress() const { return searchState; }
    int catchProgress() const { return catchPlayerState; }
    // Where she believes him or heard a noise; the zero position when nowhere.
    engine::Vec3 believedPoint() const { return lastSawPoint; }
    // How far off she hears him as he is now: 0 while he stands still or
    // hides, half `closeDistance` while he crouches.
    float hearingRadius() const;
    // Her walk this frame goes to the point she believes in.
    bool walksToBelievedPoint() const;
    // The noises she has been told of since her scene started, the last one.
    int noisesTold() const { return noisesTold_; }
    const Noise& lastNoise() const { return lastNoise_; }

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    bool PlayerRaycast() const;
    engine::Vec3 playerBodyCentre() const;
    bool PlayerFOV() const;
    bool hearsPlayer() const;
    bool seesPlayer() const;

    void SearchPlayer();
    void CheckLastPoint();
    void PatrolWayPoints();
    void CheckHidePlace();
    void tryToCatch();
    void turnToPlayer();
    void pullOutOfHiding();
    void pullOutOfBed(const kit::HidingPlace& bed);
    void openChest(const kit::HidingPlace& chest);
    // Every catch, in the open and out of hiding alike: the house falls quiet,
    // her catch sound and pose, `takeHold` seizes him, and the level is told.
    void catchPlayer(const std::function<void()>& takeHold);
    void playCatchSound();
    // He is locked and she stops where she is, for the turn to begin.
    void holdPlayer();
    // The punishment for "attempt" 0 to 2, the game over for any other.
    void reportCatch();
    bool gameIsOver() const;
    // A ray from above her head along its forward direction, touching the
    // door side it meets; an animation event may call it.
    void DoorCheck();

    void EnemySetDestination(engine::Vec3 pos);
    void ResetSearchStates();
    // The index of the way point to walk to next: the first rounds' next
    // one while any is left, otherwise one at random.
    int nextWayPoint();
    // The nearest navigation-mesh point within `reach` of `point`; `point`
    // itself when there is none.
    engine::Vec3 snapped(engine::Vec3 point, float reach) const;
    float distanceTo(engine::Vec3 point) const;
    // The agent's stopping distance, with the slack the mesh's height needs.
    float stopReach() const;
    // Within the agent's stopping distance of `point`.
    bool arrivedAt(engine::Vec3 point) const;
    // Within `reach` of `point`, or as near as the mesh lets her walk: a
    // point her path ends short of counts as reached once her walk to it ends.
    bool walkedTo(engine::Vec3 point, float reach) const;
    // Her agent is headed for `point` and has no more path to walk, or has
    // stood still on it for a while.
    bool walkEnded(engine::Vec3 point) const;
    void trackStall();
    bool agentEnabled() const;
    // Her agent moved her this frame.
    bool walking() const;

    engine::Sequence WaitLostTime();
    engine::Sequence WaitPatrolTime(int state);
    engine::Sequence WaitOnHidePlace();
    engine::Sequence DoorClose();

    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::Animator> animator;
    bool chasePlayer = false;
    bool searchPlayer = false;
    // What `searchState` holds; stored and traced as these numbers.
    enum SearchState : int { kNotSearching = 0, kAtLastSeenPoint = 1, kAtHidingPlace = 2 };
    int searchState = kNotSearching;
    engine::Ref<kit::HidingPlace> playerHidePlace;
    engine::Ref<engine::AudioSource> AS;
    int wpID = -1;
    std::size_t firstWayPointsWalked = 0;
    // What `catchPlayerState` holds; stored and traced as these numbers. She
    // turns him towards her until the hit, or pulls him out once the wait at
    // his hiding place is over.
    enum CatchState : int {
        kNoCatch = 0,
        kTurningHim = 1,
        kHitHim = 2,
        kPullOutDue = 3,
        kPulledOut = 4
    };
    int catchPlayerState = kNoCatch;
    // How long her agent has stood still with a destination to walk to.
    float stalledTime = 0.0f;
    engine::Vec3 lastSawPoint{0.0f};
    engine::Ref<engine::SceneObject> Currntdoor;
    int noisesTold_ = 0;
    Noise lastNoise_;
};

} // namespace game
