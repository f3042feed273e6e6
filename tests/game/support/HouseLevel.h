#pragma once

#include "engine/object/SceneObject.h"
#include "support/TestWorld.h"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>

namespace engine {
class Animator;
class AudioSource;
class LegacyAnimation;
class Scene;
class Slider;
} // namespace engine

namespace game {
class Enemy;
class GameControll;
class SoundManager;
} // namespace game

namespace kit {
class PlayerController;
}

// The smallest house level a GameControll runs in: every object it refers
// to, a sound registry with "BG", and distinct anchors to place the player at.
// The player is authored locked out of the way, with narrowed camera limits,
// a turned camera and a hiding place, so the placement visibly resets them.
struct HouseLevel {
    static constexpr float kSpawnYaw = 90.0f;
    static engine::Vec3 spawnPosition() { return {1.0f, 0.0f, 2.0f}; }
    static engine::Vec3 chorePosition(int attempt) { return {10.0f + attempt, 0.0f, 0.0f}; }
    static engine::Vec3 exercisePosition(int index) { return {20.0f + index, 0.0f, 0.0f}; }
    static engine::Vec3 authoredPosition() { return {-5.0f, 0.0f, -5.0f}; }

    // Builds the level into `scene`; every pointer below then refers to it.
    void build(engine::Scene& scene);

    game::GameControll* control = nullptr;
    game::SoundManager* sounds = nullptr;
    kit::PlayerController* player = nullptr;
    engine::SceneObject* camera = nullptr;
    engine::LegacyAnimation* cameraAnimation = nullptr;
    engine::SceneObject* spawnPoint = nullptr;
    game::Enemy* enemy = nullptr;
    engine::SceneObject* gameControllPanel = nullptr;
    engine::SceneObject* pausePanel = nullptr;
    engine::SceneObject* gameOverPanel = nullptr;
    engine::SceneObject* gameWinPanel = nullptr;
    engine::Slider* volumeSlider = nullptr;
    engine::Slider* sensitivitySlider = nullptr;
    engine::SceneObject* fatherSounds = nullptr;
    engine::SceneObject* playercanvas = nullptr;
    engine::SceneObject* pausePannel = nullptr;
    engine::SceneObject* key = nullptr;
    engine::Animator* keyAnimator = nullptr;
    engine::AudioSource* click = nullptr;
    engine::SceneObject* cutscene = nullptr;
    engine::SceneObject* cutpannel = nullptr;
    engine::SceneObject* skipPannel = nullptr;
    engine::SceneObject* door8 = nullptr;
    engine::SceneObject* gun = nullptr;
    engine::SceneObject* shootButton = nullptr;
    engine::SceneObject* dot = nullptr;
    engine::SceneObject* crouchButton = nullptr;
};

// A test world that starts the house level with the given integer keys stored.
class HouseTest : public ::testing::Test {
protected:
    using Keys = std::initializer_list<std::pair<const char*, int>>;

    // `configure` adjusts the built level before it starts.
    void startHouse(Keys keys = {}, const std::function<void(HouseLevel&)>& configure = {});
    bool placedAt(const engine::Vec3& position) const;

    TestWorld world;
    HouseLevel house;
};
