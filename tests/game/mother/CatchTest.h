#pragma once

#include "game/mother/MotherTest.h"

namespace engine {
class AudioSource;
class LegacyAnimation;
} // namespace engine

namespace game {
class GameControll;
class SoundManager;
} // namespace game

// What a catch reaches beyond the mother: the level's controller with the
// father's sounds, the sound registry playing "BG", the message board's
// punishment sound, and the player's camera with its clips and the catch
// sound. The player stands `kDistance` ahead of her, facing her, his camera
// at her head's height so it already looks at it.
class CatchTest : public MotherTest {
public:
    static constexpr float kEyeHeight = 1.5f;
    // She stands on the navigation mesh a little above the floor he stands
    // on, so he is a hair farther than this from her.
    static constexpr float kDistance = 2.0f;
    static constexpr float kReach = 2.5f;

protected:
    void startCatch(const std::function<void(MotherScene&)>& configure = {});
    // She sees him and stands still, not catching him until he is made
    // catchable again.
    void holdOffTheCatch();
    bool caught() { return state<int>("catchPlayerState") != 0; }
    float musicVolume() const;

    game::GameControll* control = nullptr;
    game::SoundManager* registry = nullptr;
    engine::SceneObject* fatherSounds = nullptr;
    engine::AudioSource* punish = nullptr;
    engine::SceneObject* camera = nullptr;
    engine::LegacyAnimation* cameraAnimation = nullptr;
};
