/*
 * Checks what CatchPlayer does to a crouching player with a torch in his hand, for different kind
 * numbers and clip names. startCrouchedWithTorch has to run first in each test, since it builds
 * the scene and fills the pointers; the catch is then called directly and its outcome read off the
 * player, inventory, torch and camera animation. Kinds 1 and 3 lock him, stand him up and make him
 * drop the torch, while kind 2 only plays a clip.
 */
#include "PlayerScene.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/physics/BoxCollider.h"
#include "kit/Inventory.h"
#include "kit/ItemsDatabase.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <string>

using engine::SceneObject;
using engine::Vec3;

namespace {

// One call of CatchPlayer and what must hold a frame later. `locked` also stands for being upright
// again, and `dropped` for the torch having no parent and its collider switched on.
struct CatchCase {
    const char* name;
    int kind;
    std::string clip;
    bool locked;
    bool dropped;
    const char* cameraPlays;
};

// A crouching player holding a torch, his camera with its clips.
class CaughtPlayer : public PlayerScene {
protected:
    void startCrouchedWithTorch() {
        start([this](engine::Scene& s) {
            auto& database = s.createObject("Items").addComponent<kit::ItemsDatabase>();
            database.items = {{"Torch", 4, nullptr, 0}};
            inventory = &body().addComponent<kit::Inventory>();
            inventory->database = &database;
            // The camera serves as hand position 0, the one the torch's database entry asks for,
            // so the held torch hangs from the camera.
            inventory->handPositions = {player->camera.get()};
            animation = &player->camera->addComponent<engine::LegacyAnimation>();
            animation->clips = {
                {"Idle", 1.0f, true}, {"Hit", 0.5f, false}, {"PullOutBed", 1.5f, false}};
            player->cameraAnimation = animation;
            torch = &s.createObject("Torch");
            torch->addComponent<engine::BoxCollider>().size = Vec3(0.1f);
        });
        inventory->AddItem(4, *torch);
        animation->play("Idle");
        player->ToggleCrouch();
        world.frames(1);
    }

    kit::Inventory* inventory = nullptr;
    engine::LegacyAnimation* animation = nullptr;
    SceneObject* torch = nullptr;
};

class PlayerCatch : public ::testing::TestWithParam<CatchCase>, public CaughtPlayer {};

TEST_P(PlayerCatch, eachHitKindDoesWhatTheMothersCatchReliesOn) {
    startCrouchedWithTorch();
    // Taken while he still crouches, so that the rise on standing up can be measured: 1.6 - 0.9 =
    // 0.7 m.
    const Vec3 cameraBefore = player->camera->position();
    player->CatchPlayer(GetParam().kind, GetParam().clip);
    world.frames(1);
    EXPECT_EQ(player->locked, GetParam().locked);
    EXPECT_EQ(player->crouching, !GetParam().locked);
    EXPECT_EQ(inventory->heldItem() == nullptr, GetParam().dropped);
    EXPECT_EQ(torch->parent() == nullptr, GetParam().dropped);
    EXPECT_EQ(torch->getComponent<engine::BoxCollider>()->enabled(), GetParam().dropped);
    // Idle was playing before the catch, so finding it here means that the catch started no clip.
    EXPECT_EQ(animation->current(), GetParam().cameraPlays);
    if (GetParam().locked) {
        EXPECT_NEAR(player->camera->position().y - cameraBefore.y,
                    player->standingHeight - player->crouchingHeight, 1e-4f);
    }
}

// Kind 2 plays Hit though it is handed no name, kind 3 plays the clip it is handed, and kind 4
// ignores the same name, so the kind decides whether the name counts.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PlayerCatch,
    ::testing::Values(CatchCase{"caught", 1, "", true, true, "Idle"},
                      CatchCase{"hit", 2, "", false, false, "Hit"},
                      CatchCase{"pulledOut", 3, "PullOutBed", true, true, "PullOutBed"},
                      CatchCase{"unknownKind", 4, "PullOutBed", false, false, "Idle"},
                      CatchCase{"noKind", 0, "", false, false, "Idle"}),
    CaseName());

class LockingCatch : public ::testing::TestWithParam<int>, public CaughtPlayer {};

TEST_P(LockingCatch, aCaughtPlayerNeitherMovesNorLooks) {
    startCrouchedWithTorch();
    player->CatchPlayer(GetParam(), "PullOutBed");
    // Read after the catch, which itself raises the camera, so that only the effect of the input
    // over the next 30 frames is compared. Nothing may move at all, hence the exact comparison.
    const Vec3 at = body().position();
    const engine::Quat facing = player->camera->rotation();
    input().setMove({0.0f, 1.0f});
    input().addLook({30.0f, 20.0f});
    world.frames(30);
    EXPECT_EQ(body().position(), at);
    EXPECT_EQ(player->camera->rotation(), facing);
}

INSTANTIATE_TEST_SUITE_P(CaughtAndPulledOut, LockingCatch, ::testing::Values(1, 3),
                         [](const auto& c) { return "kind" + numberName(c.param); });

} // namespace
