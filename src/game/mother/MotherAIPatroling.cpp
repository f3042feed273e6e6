/*
 * Walks an agent between random navigation-mesh points and, once told to chase, steers it after
 * the player until he is reached or gets away. The WanderAround sequence does the idle walks and
 * update drives the chase; they share isChasing, isWalking and the agent. StartChasing only sets a
 * chase up. Update ends it through PlayerCaught, which switches agent and component off, or
 * through StopChasing, which begins a fresh WanderAround.
 */
#include "game/mother/MotherAIPatroling.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/math/Rotation.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflection/Describer.h"
#include "game/mother/ZeroPosition.h"
#include "kit/PlayerController.h"

#include <algorithm>
#include <random>

namespace game {

namespace {

constexpr int kPositionTries = 10;
// Farther than this and she gives up the chase.
constexpr float kLoseDistance = 15.0f;
constexpr float kTurnRate = 5.0f;
constexpr std::size_t kCalmMusic = 0;
constexpr std::size_t kChaseMusic = 1;

} // namespace

void MotherAIPatroling::describe(engine::Describer& d) {
    d.field("agent", agent);
    d.field("animator", animator);
    d.field("player", player);
    d.field("failedPanel", failedPanel);
    d.field("backgroundMusic", backgroundMusic);
    d.field("gameplayMusicClips", gameplayMusicClips);
    d.field("walkRadius", walkRadius);
    d.field("chaseSpeed", chaseSpeed);
    d.field("normalSpeed", normalSpeed);
    d.field("attackRange", attackRange);
    d.field("idleTime", idleTime);
    d.field("obstacleAvoidanceRange", obstacleAvoidanceRange);
    d.field("isWalking", isWalking);
    d.field("isChasing", isChasing);

    d.operation("StartChasing", &MotherAIPatroling::StartChasing);
    // This name and ShowFailedPanel are also passed to invoke as strings, so a rename has to
    // change both places.
    d.operation("SwitchToRunning", &MotherAIPatroling::SwitchToRunning);
    d.operation("ShowFailedPanel", &MotherAIPatroling::ShowFailedPanel);
}

void MotherAIPatroling::start() {
    if (!agent) agent = object().getComponent<engine::NavAgent>();
    if (!animator) animator = object().getComponent<engine::Animator>();
    if (agent) agent->speed = normalSpeed;
    startSequence(WanderAround());
    if (!gameplayMusicClips.empty()) playMusic(kCalmMusic);
}

void MotherAIPatroling::update() {
    if (!isChasing || !player) return;
    if (agent) agent->setDestination(player->position());
    RotateTowardsPlayer();
    const float dist = glm::distance(object().position(), player->position());
    // Both limits are inclusive for her: with the default attackRange, 1.5 is a catch, 15.0 still
    // keeps the chase going and 15.1 ends it.
    if (dist <= attackRange)
        PlayerCaught();
    else if (dist > kLoseDistance)
        StopChasing();
}

void MotherAIPatroling::StartChasing() {
    if (isChasing) return;
    isChasing = true;
    if (agent) {
        agent->speed = chaseSpeed;
        agent->isStopped = false;
    }
    invoke("SwitchToRunning", 1.0f);
    // With a single clip in the list the calm music simply plays on through the chase.
    if (gameplayMusicClips.size() > kChaseMusic) playMusic(kChaseMusic);
}

// She has him: he stays where she caught him while the failed panel is read.
void MotherAIPatroling::PlayerCaught() {
    if (auto* controller = player ? player->getComponent<kit::PlayerController>() : nullptr)
        controller->CatchPlayer(kit::PlayerController::kCaught);
    if (animator) animator->setTrigger("Attack");
    if (agent) agent->isStopped = true;
    invoke("ShowFailedPanel", 1.0f);
    // WanderAround has to end here: resuming from its idle wait, it would clear isStopped and set
    // her walking again.
    stopAllSequences();
    StopAllAI();
}

// Losing him sends her back to wandering, her old walk dropped first: a
// mother frozen for good would leave the level without a threat.
void MotherAIPatroling::StopChasing() {
    isChasing = false;
    if (agent) agent->speed = normalSpeed;
    if (!gameplayMusicClips.empty()) playMusic(kCalmMusic);
    stopAllSequences();
    // A walk cut short by the chase leaves this true, and the new sequence would then skip its
    // opening idle.
    isWalking = false;
    startSequence(WanderAround());
}

void MotherAIPatroling::ShowFailedPanel() {
    if (failedPanel) failedPanel->setActive(true);
}

void MotherAIPatroling::StopAllAI() {
    if (agent) {
        agent->isStopped = true;
        agent->setEnabled(false);
    }
    // isChasing is still true after a catch, so an update that kept running would catch him again
    // every frame.
    setEnabled(false);
}

// Picks a point in a sphere of walkRadius around her, then looks for the mesh within walkRadius of
// that point. With the default 10 the result can therefore lie up to 20 from her.
engine::Vec3 MotherAIPatroling::GetValidRandomPosition() {
    for (int i = 0; i < kPositionTries; ++i) {
        const engine::Vec3 p =
            engine::randomInsideUnitSphere(engine().random()) * walkRadius + object().position();
        if (const auto found = engine().navMesh().nearestPoint(p, walkRadius)) return *found;
    }
    return kZeroPosition;
}

bool MotherAIPatroling::IsObstacleAhead() const {
    return engine()
        .physics()
        .raycast(object().position(), object().forward(), obstacleAvoidanceRange)
        .has_value();
}

void MotherAIPatroling::RotateTowardsPlayer() {
    engine::Vec3 d = player->position() - object().position();
    d = glm::length(d) > 1e-5f ? glm::normalize(d) : engine::Vec3(0.0f);
    const engine::Quat target = engine::lookRotation({d.x, 0.0f, d.z});
    // The share of the remaining turn made this frame: 5 * 0.02 s gives a tenth, so she slows as
    // she lines up. The cap stops a frame longer than 0.2 s from overshooting.
    const float fraction = std::min(1.0f, kTurnRate * time().deltaTime());
    object().setRotation(glm::slerp(object().rotation(), target, fraction));
}

// The index is not checked here; callers make sure the list is long enough.
void MotherAIPatroling::playMusic(std::size_t clip) {
    if (!backgroundMusic) return;
    backgroundMusic->stop();
    backgroundMusic->clip = gameplayMusicClips[clip];
    backgroundMusic->play();
}

engine::Sequence MotherAIPatroling::WanderAround() {
    if (!agent) co_return;
    for (;;) {
        while (isChasing)
            co_await nextFrame();
        if (!isWalking) {
            agent->isStopped = true;
            co_await wait(idleTime);
            agent->isStopped = false;
        }
        const engine::Vec3 p = GetValidRandomPosition();
        // isWalking is still false after a failed pick, so the next try comes after this second
        // plus another idleTime.
        if (isZeroPosition(p)) {
            co_await wait(1.0f);
            continue;
        }
        agent->setDestination(p);
        isWalking = true;
        // A path still being planned counts as arrived, so a wander step is
        // often just the one second of walking below.
        while (!agent->pathPending() && agent->remainingDistance() > agent->stoppingDistance) {
            // A chase begun in mid-walk ends this sequence for good; StopChasing starts its
            // successor.
            if (isChasing) co_return;
            if (IsObstacleAhead()) agent->setDestination(GetValidRandomPosition());
            co_await nextFrame();
        }
        isWalking = false;
        co_await wait(1.0f);
    }
}

} // namespace game
