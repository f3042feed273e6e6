#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace engine {
class Animator;
class AudioSource;
class NavAgent;
class Scene;
class SceneObject;
} // namespace engine

namespace game {
class Enemy;
}

namespace kit {
class HidingPlace;
class LookAtControl;
class PlayerController;
} // namespace kit

// A 30 by 30 floor with its navigation mesh, the mother at the origin
// facing +z, the player standing ten units ahead of her, still, and a bed
// whose stand point is beside her. Both pivots are at the feet.
// The positions, way points and walls may be changed before `build`; the
// pointers refer to the built scene.
struct MotherScene {
    static constexpr float kPlayerHeight = 1.8f;
    static constexpr float kStandYaw = 90.0f;
    static constexpr float kCloseDistance = 8.0f;

    struct Wall {
        engine::Vec3 centre;
        engine::Vec3 size;
    };

    void build(engine::Scene& scene);

    engine::Vec3 motherStart{0.0f};
    engine::Vec3 playerStart{0.0f, 0.0f, 10.0f};
    float headHeight = 1.6f;
    engine::Vec3 standPoint{4.0f, 0.0f, 0.0f};
    std::vector<engine::Vec3> wayPoints;
    std::vector<Wall> walls;

    engine::Scene* scene = nullptr;
    game::Enemy* enemy = nullptr;
    engine::NavAgent* agent = nullptr;
    engine::Animator* body = nullptr;
    engine::Animator* model = nullptr;
    engine::AudioSource* voice = nullptr;
    engine::SceneObject* head = nullptr;
    kit::LookAtControl* look = nullptr;
    kit::PlayerController* player = nullptr;
    kit::HidingPlace* bed = nullptr;

private:
    void box(const Wall& wall);
};

// Degrees about world up, as a rotation.
engine::Quat yawRotation(float degrees);
