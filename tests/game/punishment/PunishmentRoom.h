#pragma once

#include "engine/object/SceneObject.h"
#include "support/TestWorld.h"

#include <array>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>

namespace engine {
class Animator;
class AudioSource;
class Image;
class Scene;
class Text;
} // namespace engine

namespace game {
class GameControll;
class LevelManager;
class SoundManager;
} // namespace game

namespace kit {
class PlayerController;
}

// The punishment level as its controller sees it: three chores and two
// exercises with their markers, objects and voices, the cover, the panels,
// buttons and bars, the three tools, the level's own GameControll with the
// house mother, a sound registry with "BG", and the player.
struct PunishmentRoom {
    static constexpr int kChores = 3;
    static constexpr int kExercises = 2;
    static engine::Vec3 choreMarker(int chore) { return {10.0f + chore, 0.0f, 0.0f}; }
    static engine::Vec3 exerciseMarker(int index) { return {20.0f + index, 0.0f, 0.0f}; }

    void build(engine::Scene& scene);

    game::LevelManager* level = nullptr;
    game::GameControll* control = nullptr;
    game::SoundManager* sounds = nullptr;
    kit::PlayerController* player = nullptr;
    engine::SceneObject* mother = nullptr;
    engine::SceneObject* playercanvas = nullptr;
    engine::SceneObject* cover = nullptr;
    engine::SceneObject* washPanel = nullptr;
    engine::Image* washBar = nullptr;
    engine::SceneObject* pushupPanel = nullptr;
    engine::Image* pushupBar = nullptr;
    engine::Image* lapBar = nullptr;
    engine::Text* pushupText = nullptr;
    engine::SceneObject* pushupBase = nullptr;
    engine::SceneObject* lapBase = nullptr;
    engine::SceneObject* lapDetection = nullptr;
    engine::AudioSource* choreDone = nullptr;
    engine::AudioSource* exerciseDone = nullptr;
    engine::AudioSource* pushupSound = nullptr;
    std::array<engine::SceneObject*, kChores> choreObjects{};
    std::array<engine::SceneObject*, kChores> choreItems{};
    std::array<engine::SceneObject*, kChores> choreVoices{};
    std::array<engine::SceneObject*, kExercises> exerciseObjects{};
    std::array<engine::SceneObject*, kExercises> exerciseVoices{};
    engine::SceneObject* broom = nullptr;
    engine::SceneObject* cloth = nullptr;
    engine::SceneObject* car = nullptr;
    engine::SceneObject* broomButton = nullptr;
    engine::SceneObject* clothButton = nullptr;
    engine::Image* cleanerButton = nullptr;
    engine::SceneObject* washButton = nullptr;
    engine::SceneObject* pushupButton = nullptr;
    engine::SceneObject* joystick = nullptr;
};

// A test world that starts the punishment level with the given integer keys
// stored, and a "GamePlay" scene that notes each start.
class PunishmentTest : public ::testing::Test {
protected:
    using Keys = std::initializer_list<std::pair<const char*, int>>;

    void SetUp() override;
    void startLevel(Keys keys);
    bool playerAt(const engine::Vec3& position) const;
    int interstitials();
    bool inHouse() const { return houseStarts > 0; }
    int stored(const char* key) { return world.settings().getInt(key); }
    float musicVolume() const;

    TestWorld world;
    PunishmentRoom room;
    int houseStarts = 0;
};
