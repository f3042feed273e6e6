#pragma once

#include "engine/math/Math.h"

#include <string>
#include <vector>

namespace engine {
class Engine;
class LegacyAnimation;
class Scene;
class SceneObject;
class Text;
} // namespace engine

namespace game {
class Door;
class DoorSiders;
class GamePlayManager;
} // namespace game

// A door 3 units ahead of the origin across +z, with its clips and sounds,
// a trigger zone for each side (side A facing the origin) and the level's
// message board with a hidden hint line and three hint texts.
struct DoorScene {
    static constexpr float kSwingSeconds = 1.0f;
    static constexpr float kRattleSeconds = 0.5f;
    static engine::Vec3 position() { return {0.0f, 1.5f, 3.0f}; }
    static std::vector<std::string> hints() { return {"one lock", "two boards", "three boards"}; }

    void build(engine::Scene& scene);

    game::Door* door = nullptr;
    engine::LegacyAnimation* animation = nullptr;
    game::DoorSiders* sideA = nullptr;
    game::DoorSiders* sideB = nullptr;
    game::GamePlayManager* board = nullptr;
    engine::Text* hint = nullptr;
};

// The names of the positional sounds still sounding, oldest first.
std::vector<std::string> soundsPlaying(engine::Engine& engine);
