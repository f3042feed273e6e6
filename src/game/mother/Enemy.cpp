/*
 * Runs a hunter who patrols way points, chases the player on sight, searches points where she
 * heard or lost him, and pulls him out of hiding places. Each frame, update runs a fixed chain of
 * checks that steer one agent, so a later check can replace the destination an earlier one set.
 * Losing sight leads through WaitLostTime to a search of lastSawPoint and then back to patrol. The
 * waits are sequences, and a new sighting stops them. A catch advances through catchPlayerState
 * and is reported to GameControll.
 */
#include "game/mother/Enemy.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/math/Rotation.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/object/DebugShapes.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflection/Describer.h"
#include "engine/settings/Settings.h"
#include "game/audio/SoundManager.h"
#include "game/doors/Door.h"
#include "game/doors/DoorSiders.h"
#include "game/doors/EnemyDoor.h"
#include "game/level/FlowKeys.h"
#include "game/level/GameControll.h"
#include "game/level/GamePlayManager.h"
#include "game/mother/MotherState.h"
#include "game/mother/ZeroPosition.h"
#include "kit/HidingPlace.h"
#include "kit/LookAtControl.h"
#include "kit/PlayerController.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// A heard or reported point is put on the floor she walks on when it is
// this close to it; the search looks a little farther.
constexpr float kLearnReach = 1.0f;
constexpr float kSearchReach = 1.5f;
// How close to the last known point counts as having searched it.
constexpr float kSearchArrival = 2.0f;
// The agent halts a hair beyond its stopping distance, on a mesh that lies
// a few centimetres above the floor the way points stand on; without this
// slack she could stop just short of counting as arrived, for good.
constexpr float kArrivalSlack = 0.1f;
// How near the agent's destination must lie to a point for her walk to be
// the walk to that point.
constexpr float kSameDestination = 0.01f;
// A walk that has not moved her for this long is over, however much path
// the agent still shows.
constexpr float kStallTime = 1.0f;
// A frame slower than this adds to the stall time that kStallTime limits.
constexpr float kStallSpeed = 0.01f;
// The blow lands once his camera looks this close to her head.
constexpr float kHitAngle = 4.0f;
// The door ray starts this far above her head and reaches this far.
constexpr float kDoorRayRise = 1.0f;
constexpr float kDoorRayLength = 1.0f;
constexpr float kDoorCloseDelay = 1.0f;

// Without the height, a look rotation built from the result turns a body about the vertical only
// and does not tilt it.
engine::Vec3 flattened(engine::Vec3 v) {
    v.y = 0.0f;
    return v;
}

} // namespace

engine::Ref<Enemy> Enemy::Instance;

void Enemy::describe(engine::Describer& d) {
    d.field("player", player);
    d.field("head", head);
    d.field("agent", agent);
    d.field("animator", animator);
    d.field("doorsLayer", doorsLayer);
    d.field("seeDistance", seeDistance);
    d.field("enemyFOV", enemyFOV);
    d.field("closeDistance", closeDistance);
    d.field("lostTime", lostTime);
    d.field("patrolTime", patrolTime);
    d.field("walkSpeed", walkSpeed);
    d.field("seePlayer", seePlayer);
    d.field("chasePlayer", chasePlayer);
    d.field("searchPlayer", searchPlayer);
    d.field("searchState", searchState);
    d.field("playerHidePlace", playerHidePlace);
    d.field("footSteps", footSteps);
    d.field("catchSound", catchSound);
    d.field("hitSound", hitSound);
    d.field("AS", AS);
    d.field("wayPoints", wayPoints);
    d.field("firstWayPoints", firstWayPoints);
    d.field("wayPointWaitTime", wayPointWaitTime);
    d.field("wpID", wpID);
    d.field("playerLookSpeed", playerLookSpeed);
    d.field("catchDistance", catchDistance);
    d.field("catchPlayerState", catchPlayerState);
    d.field("lastSawPoint", lastSawPoint);
    d.field("Mom", Mom);
    d.field("momanimator", momanimator);
    d.field("Currntdoor", Currntdoor);

    d.operation("SendHidePlace", &Enemy::SendHidePlace);
    d.operation("RestartEnemyStats", &Enemy::RestartEnemyStats);
    d.operation("FootStepPlay", &Enemy::FootStepPlay);
    d.operation("PlayAnimationSound", &Enemy::PlayAnimationSound);
    d.operation("CatchingPlayer", &Enemy::CatchingPlayer);
    d.operation("DoorCheck", &Enemy::DoorCheck);
    d.sequence("DoorClose", &Enemy::DoorClose);
}

void Enemy::awake() {
    // A second mother removes her own object and returns before she touches the player's witness,
    // which stays with the first.
    if (Instance && Instance != this) {
        object().destroy();
        return;
    }
    Instance = this;
    // Looked up on her own object, so what these fields held before does not last.
    AS = object().getComponent<engine::AudioSource>();
    agent = object().getComponent<engine::NavAgent>();
    if (agent) agent->speed = walkSpeed;
    animator = object().getComponent<engine::Animator>();
    // -1 means that no way point is chosen, which makes PatrolWayPoints pick one.
    wpID = -1;
    lastSawPoint = kZeroPosition;
    // Read through the slot at call time, so a player who outlives this
    // scene's mother finds her blind rather than gone.
    if (player)
        player->witness = {[] { return Instance && Instance->seePlayer; },
                           [] { Instance->SendHidePlace(); }};
}

void Enemy::start() {
    if (Mom) momanimator = Mom->getComponent<engine::Animator>();
    if (momanimator) momanimator->setBool("ishit", true);
}

void Enemy::update() {
    // Comes first because walkEnded, used by the checks below, reads the stall time.
    trackStall();
    // Runs before CatchingPlayer, so a player sighted within reach can be caught in the same
    // frame.
    SearchPlayer();
    CatchingPlayer();
    CheckLastPoint();
    PatrolWayPoints();
    // Comes after the search and the patrol so that the walk to a hiding place wins over the
    // destinations they set.
    CheckHidePlace();
    if (!agentEnabled() && animator) animator->setFloat("Magnitude", 0.0f);
}

bool Enemy::PlayerRaycast() const {
    // The ray has to meet the player's own object: something else in the way, or a distance beyond
    // seeDistance, gives false. The player must be set, which the callers check.
    const engine::Vec3 from = object().position();
    const auto hit = engine().physics().raycast(from, playerBodyCentre() - from, seeDistance);
    return hit && hit->object == &player->object();
}

// Both pivots stand on the floor, so a ray from hers to his would run along
// it; the ray aims at the middle of his body instead.
engine::Vec3 Enemy::playerBodyCentre() const {
    const engine::SceneObject& body = player->object();
    const engine::Collider* collider = body.getComponent<engine::Collider>();
    // The collider's centre is a local offset, so it is turned with the body before it is added:
    // on an upright body at height 0, a centre 0.9 up gives a point at 0.9. Without a collider the
    // pivot has to do.
    if (!collider) return body.position();
    return body.position() + body.rotation() * collider->center;
}

bool Enemy::PlayerFOV() const {
    if (!head) return false;
    // The vector is not flattened, so a height difference between her head and his pivot widens
    // the angle as well.
    const engine::Vec3 v = player->object().position() - head->position();
    const engine::Vec3 f = head->forward();
    const float d = static_cast<float>(std::sqrt(glm::dot(v, v) * glm::dot(f, f)));
    float angle = 0.0f;
    // A zero-length vector has no direction; the angle then stays 0 instead of coming from a
    // division by zero.
    if (d >= 1e-15f) {
        // Rounding can push the quotient slightly past 1, for which acos gives no number. A cosine
        // of 0.5 gives 60 degrees, which is in view when enemyFOV spans 60.
        const float cosine = std::clamp(glm::dot(v, f) / d, -1.0f, 1.0f);
        angle = static_cast<float>(std::acos(static_cast<double>(cosine))) * 57.29578f;
    }
    return enemyFOV.x <= angle && angle <= enemyFOV.y;
}

float Enemy::hearingRadius() const {
    // A hidden or motionless player makes no sound. For a moving one, a closeDistance of 6 gives a
    // radius of 6 upright and 3 crouching.
    if (!player || player->hidingPlace || !player->moving) return 0.0f;
    return player->crouching ? closeDistance * 0.5f : closeDistance;
}

bool Enemy::hearsPlayer() const {
    // Movement is tested here too, since a radius of 0 would still accept a distance of 0. The ray
    // makes hearing stop at walls, just as sight does.
    return !player->hidingPlace && player->moving &&
           distanceTo(player->object().position()) <= hearingRadius() && PlayerRaycast();
}

bool Enemy::walksToBelievedPoint() const {
    // Holding a believed point is not enough: another check may have sent the agent elsewhere, so
    // its destination is compared with the point.
    return !seePlayer && searchState == 0 && !isZeroPosition(lastSawPoint) && agentEnabled() &&
           glm::distance(agent->destination(), lastSawPoint) <= kSameDestination;
}

bool Enemy::seesPlayer() const {
    return PlayerRaycast() && PlayerFOV() && !player->hidingPlace;
}

void Enemy::SearchPlayer() {
    if (!player) return;
    // While she sees him his position is followed directly, so sounds teach her a point only when
    // he is out of sight.
    if (!seePlayer && hearsPlayer())
        lastSawPoint = snapped(player->object().position(), kLearnReach);
    if (seesPlayer()) {
        // Each frame of sight clears patrol and search, and stopping the sequences keeps an
        // earlier WaitLostTime or WaitPatrolTime from ending the new chase.
        wpID = -1;
        seePlayer = true;
        chasePlayer = true;
        searchPlayer = false;
        searchState = kNotSearching;
        stopAllSequences();
    } else if (seePlayer && !searchPlayer) {
        // Set in the first frame without sight, it keeps this branch from starting a second wait
        // and holds the patrol back until ResetSearchStates.
        searchPlayer = true;
        seePlayer = false;
        startSequence(WaitLostTime());
    }
    // chasePlayer outlasts the sight by lostTime: with 3 seconds, she still heads for his real
    // position for 3 seconds after losing him.
    if (seePlayer || chasePlayer) EnemySetDestination(player->object().position());
}

void Enemy::CheckLastPoint() {
    if (seePlayer || isZeroPosition(lastSawPoint) || searchState != kNotSearching) return;
    // Snapped again with the longer reach, as CallEnemy and the others keep the raw point when the
    // mesh has nothing within the shorter one.
    lastSawPoint = snapped(lastSawPoint, kSearchReach);
    if (!walkedTo(lastSawPoint, kSearchArrival)) {
        EnemySetDestination(lastSawPoint);
        return;
    }
    // Her own position as destination ends the walk.
    EnemySetDestination(object().position());
    // Leaving kNotSearching keeps this method from handling the arrival again while she waits.
    searchState = kAtLastSeenPoint;
    lastSawPoint = kZeroPosition;
    // Has to follow EnemySetDestination, which sets Patrol to false.
    if (animator) animator->setBool("Patrol", true);
    startSequence(WaitPatrolTime(kAtLastSeenPoint));
}

void Enemy::PatrolWayPoints() {
    if (wayPoints.empty()) return;
    if (!seePlayer && !searchPlayer && wpID == -1) {
        // Standing within reach of a way point starts a wait in each frame. The first to finish
        // sets wpID to -1, and this stops the rest before they can cut the next walk short.
        stopAllSequences();
        wpID = nextWayPoint();
        if (wayPoints[wpID]) EnemySetDestination(wayPoints[wpID]->position());
        if (momanimator) momanimator->setBool("iswalking", true);
    }
    if (wpID == -1 || !wayPoints[wpID]) return;
    if (walkedTo(wayPoints[wpID]->position(), stopReach())) {
        EnemySetDestination(object().position());
        startSequence(WaitPatrolTime(kNotSearching));
    }
}

int Enemy::nextWayPoint() {
    while (firstWayPointsWalked < firstWayPoints.size()) {
        // The index moves on before the entry is checked, so a bad entry is logged once and
        // passed. With entries C, X and A, where X is no way point, she walks to C, then A, and
        // from then on to random points.
        const engine::SceneObject* first = firstWayPoints[firstWayPointsWalked++].get();
        const auto found = std::ranges::find_if(
            wayPoints, [first](const engine::Ref<engine::SceneObject>& p) { return p == first; });
        if (first && found != wayPoints.end())
            return static_cast<int>(std::distance(wayPoints.begin(), found));
        engine::Log::warning("Enemy: firstWayPoints entry {} is not one of her wayPoints",
                             firstWayPointsWalked - 1);
    }
    return engine::randomBetween(engine().random(), 0, static_cast<int>(wayPoints.size()) - 1);
}

void Enemy::CheckHidePlace() {
    // Once she stands there, WaitOnHidePlace and pullOutOfHiding decide what follows.
    if (!playerHidePlace || searchState == kAtHidingPlace) return;
    // The place is dropped when he has left it, has moved to another one, or is in her sight,
    // where the chase takes over.
    if (!player || !player->hidingPlace || seePlayer || player->hidingPlace != playerHidePlace) {
        playerHidePlace = nullptr;
        return;
    }
    const engine::SceneObject* stand = playerHidePlace->enemyStandPoint.get();
    if (!stand) return;
    EnemySetDestination(stand->position());
    // Uses arrivedAt and not walkedTo: a walk that stalled short of the stand point must not
    // count, since she reaches into the place from there.
    if (!arrivedAt(stand->position())) return;
    startSequence(WaitOnHidePlace());
    searchState = kAtHidingPlace;
    object().setRotation(stand->rotation());
    // With the agent off, EnemySetDestination does nothing and she keeps her spot. If he turns out
    // to be gone, WaitOnHidePlace or pullOutOfHiding switches it on again.
    if (agent) agent->setEnabled(false);
}

// The checks run in turn, so a state one sets is seen by the next in the
// same frame: a catch can turn and hit at once. Once the game over has begun
// she catches no more, but a catch under way still ends in its hit.
void Enemy::CatchingPlayer() {
    const bool over = gameIsOver();
    if (catchPlayerState == kNoCatch && !over) tryToCatch();
    if (catchPlayerState == kTurningHim) turnToPlayer();
    if (catchPlayerState == kPullOutDue && !over) pullOutOfHiding();
}

void Enemy::tryToCatch() {
    if (!seePlayer || !player || !player->catchable ||
        distanceTo(player->object().position()) > catchDistance)
        return;
    catchPlayer([this] { holdPlayer(); });
}

// The part shared by the ways of catching him; takeHold supplies what differs. It must move
// catchPlayerState on, or the same catch would be made and reported again in the next frame.
void Enemy::catchPlayer(const std::function<void()>& takeHold) {
    GameControll* controller = GameControll::instance.get();
    if (controller && controller->FatherSounds) controller->FatherSounds->setActive(false);
    SoundManager::SetMusicVolume(0.5f);
    if (GamePlayManager::Instance && GamePlayManager::Instance->Punish)
        GamePlayManager::Instance->Punish->stop();
    playCatchSound();
    if (momanimator) momanimator->setBool("ishit", true);
    // Comes before the report, so the player is already held when the controller reacts.
    takeHold();
    reportCatch();
}

// A counter outside its range, from a damaged store or a punishment served
// twice, counts as the last catch: the game ends rather than nothing following.
void Enemy::reportCatch() {
    GameControll* controller = GameControll::instance.get();
    const int attempt = settings().getInt(flowkeys::kAttempt);
    // A stored 0, 1 or 2 brings a punishment. A 3 or a -1 starts the end, and the counter goes
    // back to 0 even without a controller.
    if (attempt >= 0 && attempt <= 2) {
        if (controller) controller->PunishmentMisssion();
    } else {
        if (controller) controller->startSequence(controller->end(), "end");
        settings().setInt(flowkeys::kAttempt, 0);
    }
}

bool Enemy::gameIsOver() const {
    return GameControll::instance && GameControll::instance->gameIsOver();
}

void Enemy::turnToPlayer() {
    engine::SceneObject* camera = player ? player->camera.get() : nullptr;
    if (!camera || !head) return;
    // The turn is limited per frame by elapsed time: a playerLookSpeed of 90 and a frame of 0.02 s
    // allow 1.8 degrees.
    const float maxDegrees = playerLookSpeed * time().deltaTime();
    const engine::Quat towardsHead = engine::lookRotation(head->position() - camera->position());
    camera->setRotation(engine::rotateTowards(camera->rotation(), towardsHead, maxDegrees));
    engine::SceneObject& body = player->object();
    const engine::Vec3 apart = flattened(body.position() - object().position());
    const engine::Quat facingHim = engine::lookRotation(apart);
    const engine::Quat facingHer = engine::lookRotation(-apart);
    object().setRotation(engine::rotateTowards(object().rotation(), facingHim, maxDegrees));
    body.setRotation(engine::rotateTowards(body.rotation(), facingHer, maxDegrees));
    // Measured after his body turned, which carries the camera along.
    if (engine::angleBetween(camera->rotation(), towardsHead) > kHitAngle) return;
    // The last few degrees are closed at once so that both face each other exactly. The camera
    // comes last because turning his body moves it.
    object().setRotation(facingHim);
    body.setRotation(facingHer);
    camera->setRotation(engine::lookRotation(head->position() - camera->position()));
    if (animator) {
        // The hit's id is set before the trigger, so the animator already has it when the trigger
        // fires.
        animator->setInteger("HitID", 0);
        animator->setTrigger("HitPlayer");
    }
    // Ends the turning, as CatchingPlayer calls this method only in kTurningHim.
    catchPlayerState = kHitHim;
    player->CatchPlayer(kit::PlayerController::kHit);
}

void Enemy::pullOutOfHiding() {
    // No wait may go on during the pull-out, since one that ended would reset her search or switch
    // the agent on.
    stopAllSequences();
    const kit::HidingPlace* place = playerHidePlace.get();
    // He can slip out between the end of the wait and this check; she then drops the place and is
    // free to walk again.
    if (!place || !player || player->hidingPlace != place) {
        if (agent) agent->setEnabled(true);
        playerHidePlace = nullptr;
        catchPlayerState = kNoCatch;
        return;
    }
    if (place->kind == kit::HidingPlace::kBed)
        catchPlayer([&] { pullOutOfBed(*place); });
    else if (place->kind == kit::HidingPlace::kChest)
        catchPlayer([&] { openChest(*place); });
}

void Enemy::pullOutOfBed(const kit::HidingPlace& bed) {
    if (auto* look = object().getComponent<kit::LookAtControl>()) look->active = true;
    if (const engine::SceneObject* stand = bed.enemyStandPoint.get()) {
        // Arrival allows some slack, so she is put exactly on the stand point. This comes before
        // facingHer is worked out, which depends on her position.
        object().setPosition(stand->position());
        object().setRotation(stand->rotation());
    }
    // He faces her with the camera level, as the pull-out clip starts.
    const engine::Quat facingHer =
        engine::lookRotation(-flattened(player->object().position() - object().position()));
    player->object().setRotation(facingHer);
    // Set after the body, whose turn would otherwise carry the camera away from the level view.
    if (player->camera) player->camera->setRotation(facingHer);
    if (animator) {
        animator->setInteger("HitID", bed.pullOutAnimationID);
        animator->setTrigger("HitPlayer");
    }
    player->CatchPlayer(kit::PlayerController::kPulledOut, bed.pullOutCameraClip);
    catchPlayerState = kPulledOut;
}

void Enemy::openChest(const kit::HidingPlace& chest) {
    // The same hold as a catch in the open, so turnToPlayer brings this one to its hit too; only
    // the chest's clip is added.
    holdPlayer();
    if (chest.hidingAnimation) chest.hidingAnimation->play(chest.unhideClip);
}

void Enemy::playCatchSound() {
    if (catchSound) engine().audio().playClipAtPoint(*catchSound, object().position());
}

void Enemy::holdPlayer() {
    // Both ways here, tryToCatch and pullOutOfHiding, have checked that the player is set.
    player->CatchPlayer(kit::PlayerController::kCaught);
    catchPlayerState = kTurningHim;
    // From here EnemySetDestination is ignored, so the chase cannot drag her along while she
    // turns.
    if (agent) agent->setEnabled(false);
}

void Enemy::DoorCheck() {
    if (!head) return;
    const engine::Vec3 from = head->position() + engine::Vec3(0.0f, kDoorRayRise, 0.0f);
    const auto hit = engine().physics().raycast(from, head->forward(), kDoorRayLength, doorsLayer);
    if (!hit || !hit->object) return;
    engine::Log::debug("{}", hit->object->name());
    // Kept in a field because DoorClose runs later and takes its door from there.
    Currntdoor = hit->object;
    DoorSiders* side = hit->object->getComponent<DoorSiders>();
    if (!side) return;
    EnemyDoor::touch(*side);
    startSequence(DoorClose(), "DoorClose");
}

engine::Sequence Enemy::DoorClose() {
    co_await wait(kDoorCloseDelay);
    // The door may have gone during the wait, so the reference is tested again.
    if (!Currntdoor) co_return;
    if (DoorSiders* side = Currntdoor->getComponent<DoorSiders>()) {
        // Unlocked again even when it was free: its unlock sound plays each time.
        if (side->genDoor) side->genDoor->UnlockDoor();
        side->InteractWithDoor();
    }
    engine::Log::debug("{}", Currntdoor->name());
}

void Enemy::EnemySetDestination(engine::Vec3 pos) {
    // The one gate for her walks: with the agent off, as in a catch or beside a hiding place, the
    // checks in update can call this without moving her.
    if (!agentEnabled()) return;
    if (animator) animator->setBool("Patrol", false);
    agent->setDestination(pos);
}

void Enemy::ResetSearchStates() {
    searchState = kNotSearching;
    // Makes PatrolWayPoints choose a new way point the next time it is free to.
    wpID = -1;
    searchPlayer = false;
}

engine::Vec3 Enemy::snapped(engine::Vec3 point, float reach) const {
    // A point with no mesh within reach is returned unchanged, so callers always get a point to
    // walk to.
    return engine().navMesh().nearestPoint(point, reach).value_or(point);
}

float Enemy::distanceTo(engine::Vec3 point) const {
    return glm::distance(object().position(), point);
}

float Enemy::stopReach() const {
    // A stopping distance of 0.5 gives a reach of 0.6; without an agent only the slack is left.
    return (agent ? agent->stoppingDistance : 0.0f) + kArrivalSlack;
}

bool Enemy::arrivedAt(engine::Vec3 point) const {
    return distanceTo(point) <= stopReach();
}

bool Enemy::walkedTo(engine::Vec3 point, float reach) const {
    // The second test covers points she cannot get close to, which would otherwise hold her for
    // good.
    return distanceTo(point) <= reach || walkEnded(point);
}

bool Enemy::walkEnded(engine::Vec3 point) const {
    // The destination must match, or the end of a walk to somewhere else would count. While a path
    // is pending, the remaining distance does not yet belong to the new walk.
    return agentEnabled() && !agent->pathPending() &&
           glm::distance(agent->destination(), point) <= kSameDestination &&
           (agent->remainingDistance() <= stopReach() || stalledTime >= kStallTime);
}

void Enemy::trackStall() {
    const bool stalled = agentEnabled() && !agent->pathPending() && time().deltaTime() > 0.0f &&
                         glm::length(agent->velocity()) < kStallSpeed;
    // Adds up unbroken standstill only: at 0.02 s a frame, about 50 still frames make one second.
    // A moving frame, a pending path or a frame without elapsed time starts it from 0.
    stalledTime = stalled ? stalledTime + time().deltaTime() : 0.0f;
}

bool Enemy::agentEnabled() const {
    return agent && agent->enabled();
}

bool Enemy::walking() const {
    constexpr float kStandingSpeed = 0.05f;
    return agentEnabled() && glm::length(agent->velocity()) > kStandingSpeed;
}

engine::Sequence Enemy::WaitLostTime() {
    co_await wait(lostTime);
    // Where he is now, not where he vanished: she followed him all along.
    if (player) lastSawPoint = snapped(player->object().position(), kLearnReach);
    // Ends the direct following; CheckLastPoint now leads her to the point just stored.
    chasePlayer = false;
}

engine::Sequence Enemy::WaitPatrolTime(int state) {
    if (momanimator) momanimator->setBool("iswalking", false);
    co_await wait(patrolTime);
    if (momanimator) momanimator->setBool("iswalking", true);
    // A stop at a way point passes kNotSearching, so a point she learns during that wait is kept
    // and searched.
    if (state == kAtLastSeenPoint) lastSawPoint = kZeroPosition;
    ResetSearchStates();
}

engine::Sequence Enemy::WaitOnHidePlace() {
    engine::Log::debug("wait");
    co_await wait(wayPointWaitTime);
    // Checked again after the wait, as he may have left or changed places. Only the state is set
    // here; CatchingPlayer does the pulling out.
    if (player && player->hidingPlace && player->hidingPlace == playerHidePlace) {
        catchPlayerState = kPullOutDue;
    } else {
        if (agent) agent->setEnabled(true);
        playerHidePlace = nullptr;
    }
}

void Enemy::SendHidePlace() {
    // The old point is dropped so that CheckLastPoint does not send her off to search while
    // CheckHidePlace leads her to the place.
    lastSawPoint = kZeroPosition;
    playerHidePlace = player ? player->hidingPlace : nullptr;
}

void Enemy::CallEnemy(engine::Vec3 pos) {
    // A noise is counted and recorded even when she ignores it because she has him in sight.
    ++noisesTold_;
    lastNoise_ = {pos, !seePlayer, kZeroPosition};
    if (seePlayer) return;
    lastSawPoint = snapped(pos, kLearnReach);
    lastNoise_.learned = lastSawPoint;
    // Breaks off a search under way, since CheckLastPoint takes up a point only in kNotSearching.
    searchState = kNotSearching;
}

void Enemy::drawDebug(engine::DebugShapes& shapes) const {
    const engine::Color state = colorOf(stateOf(*this));
    if (head) {
        shapes.fan(head->position(), head->forward(), enemyFOV.y, seeDistance, state);
        // The inner fan marks where the view begins and is drawn only when that bound is above 0.
        if (enemyFOV.x > 0.0f)
            shapes.fan(head->position(), head->forward(), enemyFOV.x, seeDistance, state);
    }
    const engine::Vec3 feet = object().position();
    // The two circles are the hearing ranges for a player moving upright and crouching, as
    // hearingRadius computes them.
    shapes.circle(feet, closeDistance, state);
    shapes.circle(feet, closeDistance * 0.5f, state);
    if (lastSawPoint != engine::Vec3(0.0f))
        shapes.cross(lastSawPoint, 0.8f, colorOf(MotherState::Search));
}

void Enemy::RestartEnemyStats() {
    if (momanimator) momanimator->setBool("iswalking", true);
    if (agent) agent->setEnabled(true);
    stopAllSequences();
    if (auto* look = object().getComponent<kit::LookAtControl>()) look->active = false;
    // Lets tryToCatch act again; until then a finished catch blocks the next one.
    catchPlayerState = kNoCatch;
}

void Enemy::FootStepPlay() {
    // The walk's events keep time while she stands (at a catch, a stand
    // point): a step sounds only when her feet carry her.
    if (footSteps.size() < 2 || !AS || !walking()) return;
    // The pick starts at 1, so entry 0 is never played and the list needs two entries. It draws
    // from another generator than nextWayPoint, so footsteps do not shift the choice of way
    // points.
    const std::size_t pick =
        engine::randomBetween<std::size_t>(engine().soundRandom(), 1, footSteps.size() - 1);
    if (const engine::AudioClip* clip = footSteps[pick]) AS->playOneShot(*clip);
}

void Enemy::PlayAnimationSound() {
    if (hitSound) engine().audio().playClipAtPoint(*hitSound, object().position());
}

} // namespace game
