/*
 * Drives the player through his input and checks walking, looking, locks, collisions and
 * crouching. Each test calls start() first, some with a function that adds a wall, a zone or a
 * table, then lets frames run and compares the result with figures worked out from the scene's
 * speeds and sizes. Yaw turns the body, while pitch turns only the camera, which is the body's
 * child. A frame count stands for a time: 60 frames are one second.
 */
#include "PlayerScene.h"
#include "support/CaseName.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

using engine::Scene;
using engine::Vec2;
using engine::Vec3;

namespace {

// Compares axis by axis, so the tolerance holds for each coordinate and not for the distance
// between the points.
bool near(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) {
    return glm::all(glm::epsilonEqual(a, b, tolerance));
}

float yaw(const engine::SceneObject& object) {
    return engine::toEulerDegrees(object.rotation()).y;
}

// Taken from the local rotation, because the camera inherits the body's yaw. Looking up gives a
// negative angle.
float pitch(const engine::SceneObject& object) {
    return engine::toEulerDegrees(object.localRotation()).x;
}

class PlayerControllerTest : public ::testing::Test, public PlayerScene {};

struct WalkCase {
    const char* name;
    Vec2 axes;
    float facing;
    bool crouching;
    Vec3 afterOneSecond;
};

class Walking : public PlayerControllerTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(Walking, goesAlongTheBodysFacingAtItsSpeed) {
    start();
    body().setRotation(engine::fromEulerDegrees({0.0f, GetParam().facing, 0.0f}));
    // The flag is set directly and not through the Crouch button; it alone is enough to bring the
    // slower speed.
    player->crouching = GetParam().crouching;
    world.frames(1);
    input().setMove(GetParam().axes);
    world.frames(60);
    EXPECT_TRUE(player->moving);
    const Vec3 at = body().position();
    EXPECT_TRUE(near(at, GetParam().afterOneSecond)) << at.x << " " << at.y << " " << at.z;
}

// The axes {1, 1} are cut to length 1, so a diagonal second covers 3 / sqrt(2) = 2.12132 m on each
// axis and still 3 m in all. A facing of 90 degrees turns forward from +z to +x.
INSTANTIATE_TEST_SUITE_P(
    Axes, Walking,
    ::testing::Values(WalkCase{"forward", {0, 1}, 0.0f, false, {0, 0, 3}},
                      WalkCase{"back", {0, -1}, 0.0f, false, {0, 0, -3}},
                      WalkCase{"strafeRight", {1, 0}, 0.0f, false, {3, 0, 0}},
                      WalkCase{"forwardTurnedRight", {0, 1}, 90.0f, false, {3, 0, 0}},
                      WalkCase{"diagonalNoFaster", {1, 1}, 0.0f, false, {2.12132f, 0, 2.12132f}},
                      WalkCase{"crouched", {0, 1}, 0.0f, true, {0, 0, 1.5f}}),
    CaseName());

TEST_F(PlayerControllerTest, looksTurnTheBodyAndPitchTheCameraWithinItsLimits) {
    start();
    player->minPitch = -45.0f;
    input().addLook({30.0f, 20.0f});
    world.frames(1);
    EXPECT_NEAR(yaw(body()), 30.0f, 1e-3f) << "a look unit is a degree at sensitivity 50";
    EXPECT_NEAR(pitch(*player->camera), -20.0f, 1e-3f) << "looking up";
    // At double sensitivity 40 units are 80 degrees; from -20 that would lead to -100, so the
    // camera has to stop at minPitch, -45.
    player->lookSensitivity = 100.0f;
    input().addLook({0.0f, 40.0f});
    world.frames(1);
    EXPECT_NEAR(pitch(*player->camera), -45.0f, 1e-3f);
}

TEST_F(PlayerControllerTest, clampedYawStaysWithinTheLimitOfWhereItCameOn) {
    start();
    player->clampYaw = true;
    player->yawLimit = 60.0f;
    // The body faced 0 when it started, so a turn of 100 degrees is cut to the limit of 60.
    input().addLook({100.0f, 0.0f});
    world.frames(1);
    EXPECT_NEAR(yaw(body()), 60.0f, 1e-3f);
    player->clampYaw = false;
    // With the clamp off, the next 100 degrees add to the 60 that were kept, which gives 160. The
    // 40 cut off before are lost and do not come back.
    input().addLook({100.0f, 0.0f});
    world.frames(1);
    EXPECT_NEAR(yaw(body()), 160.0f, 1e-3f);
}

TEST_F(PlayerControllerTest, lockedNeitherMovesNorLooksAndMovementLockOnlyStopsWalking) {
    start();
    player->locked = true;
    input().addLook({30.0f, 20.0f});
    walk({0, 1}, 0.5);
    EXPECT_TRUE(near(body().position(), Vec3(0.0f)));
    EXPECT_NEAR(yaw(body()), 0.0f, 1e-3f);
    EXPECT_NEAR(pitch(*player->camera), 0.0f, 1e-3f);
    EXPECT_FALSE(player->moving);

    player->locked = false;
    player->movementLocked = true;
    // Had the look made while locked been saved up, the yaw would come to 60 here and not 30.
    input().addLook({30.0f, 0.0f});
    input().setMove({0, 1});
    world.frames(30);
    EXPECT_TRUE(near(body().position(), Vec3(0.0f)));
    EXPECT_NEAR(yaw(body()), 30.0f, 1e-3f);
    EXPECT_FALSE(player->moving);
}

// A wall 0.2 m thick whose near face is 2 m ahead of the player.
void addWallAhead(Scene& s) {
    // 40 m wide, so that the slanted walks, which slide about 6.4 m sideways, never reach its end.
    PlayerScene::addBox(s, "Wall", {0, 1.3f, 2.1f}, {40, 2.6f, 0.2f});
}

struct WallCase {
    const char* name;
    Vec2 axes;
    float fps;
};

class AgainstAWall : public PlayerControllerTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(AgainstAWall, theBodyStopsAtItsRadiusAndSlidesAlong) {
    start(addWallAhead);
    walk(GetParam().axes, 3.0, GetParam().fps);
    const Vec3 at = body().position();
    // The body's centre stops one capsule radius before the face at z 2, which is z 1.7. It may be
    // a millimetre over and 5 cm short, as the last step before the wall need not end exactly
    // there.
    EXPECT_LE(at.z, 2.0f - 0.3f + 1e-3f);
    EXPECT_GE(at.z, 2.0f - 0.3f - 0.05f) << "walked up to the wall";
    // Three seconds at 3 m/s make 9 m, and a slanted walk keeps 9 / sqrt(2) = 6.36 m of them along
    // the wall. Straight on, x stays 0.
    EXPECT_NEAR(at.x, GetParam().axes.x > 0.0f ? 3.0f * 3.0f / std::sqrt(2.0f) : 0.0f, 0.5f)
        << "slides along the wall";
}

// A step at 20 frames a second is 0.15 m long and one at 144 about 0.02 m, so these cases show
// that the stopping place does not hang on the frame rate.
INSTANTIATE_TEST_SUITE_P(Approaches, AgainstAWall,
                         ::testing::Values(WallCase{"straightAt60", {0, 1}, 60.0f},
                                           WallCase{"straightAt20", {0, 1}, 20.0f},
                                           WallCase{"slantAt60", {1, 1}, 60.0f},
                                           WallCase{"slantAt144", {1, 1}, 144.0f}),
                         CaseName());

TEST_F(PlayerControllerTest, pushingIntoAWallIsNotMoving) {
    start(addWallAhead);
    walk({0, 1}, 2.0);
    // walk() let go of the axes when it ended, so they are pushed again. He already stands at the
    // wall, so `moving` has to follow the way he covers and not the input.
    input().setMove({0, 1});
    world.frames(3);
    EXPECT_FALSE(player->moving);
    input().setMove({0, 0});
}

TEST_F(PlayerControllerTest, neitherItsOwnCollidersNorTriggerZonesStopIt) {
    // The zone spans z 1 to 2, right across his 3 m walk.
    start([](Scene& s) {
        PlayerScene::addBox(s, "Zone", {0, 1, 1.5f}, {2, 2, 1}).isTrigger = true;
    });
    engine::SceneObject& hand = world.scene().createObject("Hand", &body());
    // The box on the hand fills z 0.3 to 0.5, just ahead of the capsule, and travels with the body
    // as its child. If the body ran into it, he could not take a step.
    hand.setLocalPosition({0.2f, 1.0f, 0.4f});
    hand.addComponent<engine::BoxCollider>().size = Vec3(0.2f);
    walk({0, 1}, 1.0);
    EXPECT_TRUE(near(body().position(), Vec3(0, 0, 3)));
}

TEST_F(PlayerControllerTest, crouchToggleLowersBodyAndCameraAndStandsUpWhenThereIsRoom) {
    start();
    tap("Crouch");
    EXPECT_TRUE(player->crouching);
    const auto* capsule = body().getComponent<engine::CapsuleCollider>();
    // The height shrinks from 1.6 to 0.9 and the centre goes to half of that, so the capsule's
    // foot stays on the floor. The camera comes down by the same 0.7 m, from 1.5 to 0.8.
    EXPECT_FLOAT_EQ(capsule->height, 0.9f);
    EXPECT_FLOAT_EQ(capsule->center.y, 0.45f);
    EXPECT_NEAR(player->camera->localPosition().y, 0.8f, 1e-5f);
    tap("Crouch");
    EXPECT_FALSE(player->crouching);
    EXPECT_FLOAT_EQ(capsule->height, 1.6f);
    EXPECT_NEAR(player->camera->localPosition().y, 1.5f, 1e-5f);
}

TEST_F(PlayerControllerTest, standingUpIsRefusedUnderALowCeiling) {
    // The table top fills y 1.2 to 1.4, above a crouching player's 0.9 and below a standing one's
    // 1.6, and reaches from z 1 to 3.
    start([](Scene& s) { PlayerScene::addBox(s, "Table", {0, 1.3f, 2}, {2, 0.2f, 2}); });
    tap("Crouch");
    // 0.8 s at the crouching speed of 1.5 m/s is 1.2 m, which puts him under the near edge.
    walk({0, 1}, 0.8);
    ASSERT_GT(body().position().z, 1.0f) << "crouched under the table top";
    tap("Crouch");
    EXPECT_TRUE(player->crouching);
    EXPECT_NEAR(player->camera->localPosition().y, 0.8f, 1e-5f);
    // Still crouched, he goes another 3 m to about z 4.2, clear of the far edge at z 3 by more
    // than his radius.
    walk({0, 1}, 2.0);
    tap("Crouch");
    EXPECT_FALSE(player->crouching) << "out from under it";
}

TEST_F(PlayerControllerTest, noCrouchingWhileLocked) {
    start();
    player->locked = true;
    tap("Crouch");
    EXPECT_FALSE(player->crouching);
}

} // namespace
