/*
 * Builds a complete scene for the mother and wires its components to each other. build reads the
 * layout fields, creates the floor, walls, mother, player, bed and way points, and stores pointers
 * to the parts a test needs. Changes to the layout therefore have to come before build, and the
 * pointers are null until it has run.
 */
#include "game/mother/MotherScene.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/mother/Enemy.h"
#include "kit/HidingPlace.h"
#include "kit/LookAtControl.h"
#include "kit/PlayerController.h"

#include <glm/gtc/quaternion.hpp>

using engine::SceneObject;
using engine::Vec3;

// A positive angle turns +z towards +x: 90 degrees takes (0, 0, 1) to (1, 0, 0).
engine::Quat yawRotation(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(0.0f, 1.0f, 0.0f));
}

namespace {

// Adds an animator that declares the given parameters; the list is taken by value and moved in.
engine::Animator& animator(SceneObject& object,
                           std::vector<engine::Animator::Parameter> parameters) {
    auto& controller = object.addComponent<engine::Animator>();
    controller.parameters = std::move(parameters);
    return controller;
}

} // namespace

void MotherScene::build(engine::Scene& s) {
    // Set first, because box creates its objects through this pointer.
    scene = &s;
    box({{0.0f, -0.5f, 0.0f}, {30.0f, 1.0f, 30.0f}});
    for (const Wall& wall : walls)
        box(wall);

    SceneObject& mother = s.createObject("Mother");
    mother.setTag("Enemy");
    mother.setPosition(motherStart);
    agent = &mother.addComponent<engine::NavAgent>();
    agent->stoppingDistance = 0.5f;
    body = &animator(
        mother,
        {{"Patrol", "bool"}, {"Magnitude", "float"}, {"HitID", "int"}, {"HitPlayer", "trigger"}});
    voice = &mother.addComponent<engine::AudioSource>();
    enemy = &mother.addComponent<game::Enemy>();
    head = &s.createObject("Head", &mother);
    // Local to the mother, so headHeight is measured from the pivot at her feet.
    head->setLocalPosition({0.0f, headHeight, 0.0f});
    look = &mother.addComponent<kit::LookAtControl>();
    look->head = head;
    SceneObject& mom = s.createObject("Mom", &mother);
    model = &animator(mom, {{"iswalking", "bool"}, {"ishit", "bool"}});

    SceneObject& playerObject = s.createObject("Player");
    playerObject.setTag("Player");
    playerObject.setPosition(playerStart);
    player = &playerObject.addComponent<kit::PlayerController>();
    auto& capsule = playerObject.addComponent<engine::CapsuleCollider>();
    capsule.radius = 0.3f;
    capsule.height = kPlayerHeight;
    // Raising the centre by half the height, 0.9 for 1.8, puts the capsule's bottom at the
    // player's feet.
    capsule.center = {0.0f, 0.5f * kPlayerHeight, 0.0f};

    SceneObject& bedObject = s.createObject("Bed");
    bedObject.setPosition(standPoint + Vec3(1.5f, 0.0f, 0.0f));
    bed = &bedObject.addComponent<kit::HidingPlace>();
    SceneObject& stand = s.createObject("StandPoint", &bedObject);
    // Given in world space although the bed is the parent, so it ends up at standPoint itself and
    // not 1.5 to the side.
    stand.setPosition(standPoint);
    // The yaw of 90 degrees faces +x, towards the bed 1.5 away on that side.
    stand.setRotation(yawRotation(kStandYaw));
    bed->enemyStandPoint = &stand;

    SceneObject& points = s.createObject("WayPoints");
    for (const Vec3& at : wayPoints) {
        SceneObject& point = s.createObject("WayPoint", &points);
        point.setPosition(at);
        // Way points keep the order of the layout's list; an empty list leaves the enemy without
        // any.
        enemy->wayPoints.push_back(&point);
    }

    look->target = &playerObject;
    enemy->player = player;
    enemy->head = head;
    enemy->Mom = &mom;
    // With the default layout the player is 10 away: within this distance but outside
    // kCloseDistance, which is 8.
    enemy->seeDistance = 15.0f;
    enemy->enemyFOV = {0.0f, 60.0f};
    enemy->closeDistance = kCloseDistance;
    enemy->lostTime = 2.0f;
    enemy->patrolTime = 2.0f;
    enemy->walkSpeed = 2.0f;
    enemy->wayPointWaitTime = 2.0f;

    s.createObject("Navigation").addComponent<engine::NavMeshSurface>();
}

void MotherScene::box(const Wall& wall) {
    SceneObject& object = scene->createObject("Wall");
    object.setPosition(wall.centre);
    object.addComponent<engine::BoxCollider>().size = wall.size;
}
