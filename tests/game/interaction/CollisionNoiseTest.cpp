#include "engine/audio/AudioSystem.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/doors/DoorScene.h"
#include "game/interaction/EnemyCall.h"
#include "game/mother/MotherTest.h"
#include "kit/CollisionSound.h"
#include "support/CaseName.h"

#include <cmath>
#include <gtest/gtest.h>

using engine::Vec3;

namespace {

struct DropCase {
    const char* name;
    float height; // of the ball's bottom above the floor
    bool heard;
};

// A ball dropped onto the mother's floor, far from her and out of sight of
// the player; it lands at about sqrt(2 g h) units per second.
class CollisionNoise : public MotherTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(CollisionNoise, onlyAHitAboveTwoUnitsASecondKnocksAndCallsTheMother) {
    const Vec3 spot{-6.0f, 0.0f, -6.0f};
    startWith([&](MotherScene& m) { m.playerStart = {0.0f, 0.0f, 14.0f}; });
    enemy().seeDistance = 5.0f;
    engine::Scene& s = *mother.scene;
    engine::SceneObject& ball = s.createObject("Ball");
    ball.setPosition(spot + Vec3(0.0f, GetParam().height + 0.1f, 0.0f));
    ball.addComponent<engine::SphereCollider>().radius = 0.1f;
    ball.addComponent<engine::Rigidbody>();
    auto& knock = ball.addComponent<kit::CollisionSound>();
    knock.collisionSound = &world.engine().audio().addClip("knock", 5.0f);
    ball.addComponent<game::EnemyCall>();
    world.advance(1.0);

    EXPECT_EQ(!soundsPlaying(world.engine()).empty(), GetParam().heard);
    if (GetParam().heard) {
        EXPECT_NEAR(lastSawPoint().x, spot.x, 0.2f);
        EXPECT_NEAR(lastSawPoint().z, spot.z, 0.2f);
    } else {
        EXPECT_LT(glm::length(lastSawPoint()), 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Drops, CollisionNoise,
                         ::testing::Values(DropCase{"soft", 0.1f, false},
                                           DropCase{"justBelow", 0.18f, false},
                                           DropCase{"justAbove", 0.24f, true},
                                           DropCase{"hard", 1.0f, true}),
                         CaseName());

} // namespace

namespace {

// On a first run the mother is hidden through the intro, while the noisy
// things of the house start: she hears them once she is about.
TEST_F(MotherTest, aMotherShownAfterTheNoiseMakerStartedStillHearsIt) {
    const Vec3 spot{-6.0f, 0.0f, -6.0f};
    startWith([&](MotherScene& m) { m.playerStart = {0.0f, 0.0f, 14.0f}; });
    enemy().seeDistance = 5.0f;
    enemy().object().setActive(false);
    engine::SceneObject& ball = mother.scene->createObject("Ball");
    ball.setPosition(spot + Vec3(0.0f, 1.1f, 0.0f));
    ball.addComponent<engine::SphereCollider>().radius = 0.1f;
    auto& body = ball.addComponent<engine::Rigidbody>();
    body.useGravity = false;
    ball.addComponent<kit::CollisionSound>();
    ball.addComponent<game::EnemyCall>();
    world.frames(2);
    enemy().object().setActive(true);
    body.useGravity = true;
    world.advance(1.0);
    EXPECT_NEAR(lastSawPoint().x, spot.x, 0.2f);
    EXPECT_NEAR(lastSawPoint().z, spot.z, 0.2f);
}

} // namespace
