#pragma once

#include "engine/math/Math.h"
#include "engine/memory/Ref.h"
#include "engine/object/Component.h"
#include "engine/sequence/Sequence.h"

#include <vector>

namespace engine {
class Animator;
class AudioSource;
class NavAgent;
struct AudioClip;
} // namespace engine

namespace game {

// A simpler mother with no senses: she wanders between random reachable
// points near where she stands, idling in between, and when told to chase
// runs after the player; reaching him fails the level.
class MotherAIPatroling : public engine::Component {
public:
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SceneObject> player;
    engine::Ref<engine::SceneObject> failedPanel;
    engine::Ref<engine::AudioSource> backgroundMusic;
    // The calm music first, then the chase music.
    std::vector<const engine::AudioClip*> gameplayMusicClips;
    float walkRadius = 10.0f;
    float chaseSpeed = 4.0f;
    float normalSpeed = 2.0f;
    float attackRange = 1.5f;
    float idleTime = 3.0f;
    float obstacleAvoidanceRange = 1.5f;

    void describe(engine::Describer& d) override;

    void StartChasing();

protected:
    void start() override;
    void update() override;

private:
    void PlayerCaught();
    void StopChasing();
    void ShowFailedPanel();
    void StopAllAI();
    void SwitchToRunning() {}
    // A reachable point within `walkRadius`; the zero position when ten tries find none.
    engine::Vec3 GetValidRandomPosition();
    bool IsObstacleAhead() const;
    void RotateTowardsPlayer();
    void playMusic(std::size_t clip);

    engine::Sequence WanderAround();

    bool isWalking = false;
    bool isChasing = false;
};

} // namespace game
