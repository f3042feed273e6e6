/*
 * Drops balls and overlaps boxes to check when onCollisionEnter is heard, by whom and with what
 * values. Each test builds its scene from the helpers in PhysicsTestScene.h, lets the world run
 * for a fixed time and reads what the components noted. Those notes sit in a ContactLog, in a
 * local component or, where the object destroys itself, in a tally outside it.
 */
#include "engine/physics/PhysicsTestScene.h"
#include "engine/physics/Rigidbody.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <cmath>
#include <gtest/gtest.h>

using engine::Scene;
using engine::SceneObject;
using engine::Vec3;

namespace {

// Only used to work out the expected speeds; it has to agree with the gravity the world applies.
constexpr float kGravity = 9.81f;

struct DropCase {
    const char* name;
    float fall; // metres between the ball's bottom and the floor
};

class Drop : public ::testing::TestWithParam<DropCase> {
protected:
    // A 0.2 m ball above a floor whose top is at y = 0; both keep a log.
    void start(float fall) {
        world.start([&](Scene& s) {
            floorLog =
                &addBox(s, "Floor", {0, -0.5f, 0}, {10, 1, 10}).object().addComponent<ContactLog>();
            // The position is the ball's centre, so its radius is added to leave exactly the fall
            // distance beneath it.
            SceneObject& ball = addSphere(s, "Ball", {0, fall + 0.2f, 0}, 0.2f).object();
            ball.addComponent<engine::Rigidbody>();
            ballLog = &ball.addComponent<ContactLog>();
        });
    }

    TestWorld world;
    ContactLog* floorLog = nullptr;
    ContactLog* ballLog = nullptr;
};

TEST_P(Drop, landingIsHeardOnceByBothWithTheSpeedOfImpact) {
    const float fall = GetParam().fall;
    start(fall);
    // Ample for the highest drop: 3 m take about 0.78 s, and the rest would show a second hit if
    // one were reported.
    world.advance(3.0);
    EXPECT_EQ(ballLog->events, std::vector<std::string>{"hit Floor"});
    EXPECT_EQ(floorLog->events, std::vector<std::string>{"hit Ball"});
    // One fixed step of gravity is the most the stepping can be off by.
    const float expected = std::sqrt(2.0f * kGravity * fall);
    ASSERT_EQ(ballLog->hitSpeeds.size(), 1u);
    // From 0.8 m the speed is sqrt(2 * 9.81 * 0.8), about 3.96 m/s. The tolerance is one 0.02 s
    // step of gravity, 0.196, plus 0.05.
    EXPECT_NEAR(ballLog->hitSpeeds[0], expected, kGravity * 0.02f + 0.05f);
    EXPECT_FLOAT_EQ(floorLog->hitSpeeds[0], ballLog->hitSpeeds[0]);
}

INSTANTIATE_TEST_SUITE_P(Heights, Drop,
                         ::testing::Values(DropCase{"gentle", 0.1f}, DropCase{"fromATable", 0.8f},
                                           DropCase{"fromTheStairs", 3.0f}),
                         CaseName());

TEST(Collision, theNormalPointsTowardsTheObjectThatHearsIt) {
    class Normals : public engine::Component {
    public:
        // Starts at zero, so a collision that never came fails the checks as well.
        Vec3 normal{0.0f};

    protected:
        void onCollisionEnter(const engine::Collision& c) override { normal = c.normal; }
    };
    TestWorld world;
    Normals* floor = nullptr;
    Normals* ball = nullptr;
    world.start([&](Scene& s) {
        floor = &addBox(s, "Floor", {0, -0.5f, 0}, {10, 1, 10}).object().addComponent<Normals>();
        // With the default radius of 0.25 the ball falls 0.75 m and lands after about 0.4 s, well
        // within the second.
        SceneObject& b = addSphere(s, "Ball", {0, 1, 0}).object();
        b.addComponent<engine::Rigidbody>();
        ball = &b.addComponent<Normals>();
    });
    world.advance(1.0);
    // One contact gives opposite normals: up for the ball resting on the floor, down for the floor
    // under it.
    EXPECT_NEAR(ball->normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(floor->normal.y, -1.0f, 1e-3f);
}

// The 1 m boxes overlap from the start, the door by half a metre along x and the lift by half a
// metre along z. The kinematic lift has a Rigidbody but still counts as a solid that nothing
// pushes, so the wall hears of neither.
TEST(Collision, solidsWithoutABodyNeverCollide) {
    TestWorld world;
    ContactLog* log = nullptr;
    world.start([&](Scene& s) {
        log = &addBox(s, "Wall", {0, 0, 0}).object().addComponent<ContactLog>();
        addBox(s, "Door", {0.5f, 0, 0});
        auto& lift = addBox(s, "Lift", {0, 0, 0.5f}).object().addComponent<engine::Rigidbody>();
        lift.isKinematic = true;
    });
    world.advance(0.5);
    EXPECT_TRUE(log->events.empty());
}

TEST(Collision, anObjectDestroyedOnImpactGetsNoMoreUpdates) {
    // Kept outside the component, because the component is gone by the time the numbers are read.
    struct Tally {
        int hits = 0;
        int updatesAfterHit = 0;
    };
    class Shatter : public engine::Component {
    public:
        Tally* tally = nullptr;

    protected:
        void onCollisionEnter(const engine::Collision&) override {
            ++tally->hits;
            object().destroy();
        }
        // Adds 0 until the hit and 1 for each update after it. Destruction waits until later in
        // the frame, so this would catch an update that still slipped in between.
        void update() override { tally->updatesAfterHit += tally->hits; }
    };
    TestWorld world;
    Tally tally;
    world.start([&](Scene& s) {
        addBox(s, "Floor", {0, -0.5f, 0}, {10, 1, 10});
        SceneObject& bottle = addSphere(s, "Bottle", {0, 1, 0}).object();
        bottle.addComponent<engine::Rigidbody>();
        bottle.addComponent<Shatter>().tally = &tally;
    });
    world.advance(1.0);
    EXPECT_EQ(tally.hits, 1);
    EXPECT_EQ(tally.updatesAfterHit, 0);
    EXPECT_EQ(world.scene().find("Bottle"), nullptr);
}

} // namespace
