#include "engine/math/Euler.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTestScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <limits>

using engine::Scene;
using engine::SceneObject;
using engine::Vec3;

namespace {

constexpr float kNear = 1e-3f;

class Raycast : public ::testing::Test {
protected:
    engine::PhysicsWorld& physics() { return world.engine().physics(); }

    // Two walls straight ahead, the nearer one's face at z = 4.5.
    void startWithTwoWalls() {
        world.start([this](Scene& s) {
            nearWall = &addBox(s, "NearWall", {0, 0, 5}).object();
            addBox(s, "FarWall", {0, 0, 10});
        });
    }

    TestWorld world;
    SceneObject* nearWall = nullptr;
};

TEST_F(Raycast, reportsTheNearestColliderWithPointNormalAndDistance) {
    startWithTwoWalls();
    const auto hit = physics().raycast({0, 0, 0}, {0, 0, 3});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.get(), nearWall);
    EXPECT_EQ(hit->collider.get(), nearWall->getComponent<engine::Collider>());
    EXPECT_NEAR(hit->distance, 4.5f, kNear);
    EXPECT_NEAR(glm::distance(hit->point, Vec3(0, 0, 4.5f)), 0.0f, kNear);
    EXPECT_NEAR(glm::distance(hit->normal, Vec3(0, 0, -1)), 0.0f, kNear);
}

struct RayCase {
    const char* name;
    Vec3 direction;
    float maxDistance;
    int wallLayer;
    int layerMask;
    bool hits;
};

class RaycastCases : public Raycast, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastCases, hitsOnlyWhatIsInReachAndOnAnAllowedLayer) {
    const RayCase& c = GetParam();
    world.start([&](Scene& s) { addBox(s, "Wall", {0, 0, 5}).object().setLayer(c.wallLayer); });
    EXPECT_EQ(physics().raycast({0, 0, 0}, c.direction, c.maxDistance, c.layerMask).has_value(),
              c.hits);
}

constexpr float kEndless = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastCases,
    ::testing::Values(
        RayCase{"inReach", {0, 0, 1}, 4.6f, 0, engine::kDefaultRaycastLayers, true},
        RayCase{"endless", {0, 0, 1}, kEndless, 0, engine::kDefaultRaycastLayers, true},
        RayCase{"shortOfTheWall", {0, 0, 1}, 4.4f, 0, engine::kDefaultRaycastLayers, false},
        RayCase{"awayFromTheWall", {0, 0, -1}, 100, 0, engine::kDefaultRaycastLayers, false},
        RayCase{"noDirection", {0, 0, 0}, 100, 0, engine::kDefaultRaycastLayers, false},
        RayCase{"noLength", {0, 0, 1}, 0, 0, engine::kDefaultRaycastLayers, false},
        RayCase{"layerInMask", {0, 0, 1}, 100, 9, 1 << 9, true},
        RayCase{"layerNotInMask", {0, 0, 1}, 100, 9, ~(1 << 9), false},
        RayCase{"ignoreRaycastLayerByDefault",
                {0, 0, 1},
                100,
                engine::kIgnoreRaycastLayer,
                engine::kDefaultRaycastLayers,
                false},
        RayCase{"ignoreRaycastLayerWhenAskedFor",
                {0, 0, 1},
                100,
                engine::kIgnoreRaycastLayer,
                1 << engine::kIgnoreRaycastLayer,
                true},
        RayCase{"highestLayer", {0, 0, 1}, 100, 31, 1 << 31, true}),
    CaseName());

TEST_F(Raycast, passesOutOfTheColliderItStartsIn) {
    // The mother looks from inside her own body.
    world.start([](Scene& s) {
        auto& body = s.createObject("Mother").addComponent<engine::CapsuleCollider>();
        body.height = 1.8f;
        addSphere(s, "Player", {0, 0, 3}, 0.3f);
    });
    const auto hit = physics().raycast({0, 0.5f, 0}, {0, -0.5f, 3});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Player");
}

TEST_F(Raycast, passesBesideADoorSwungOpenThatItNeverCrosses) {
    // The mother's sight line from her feet, rising past the edge of a door
    // that has just swung open beside her: it never meets the panel's
    // bounds, so what it finds is the ball far along it.
    const Vec3 feet{14.3792944f, 0.02f, 10.8792944f};
    const Vec3 far{15.2907629f, 5.90991211f, 0.464009285f};
    SceneObject* leaf = nullptr;
    world.start([&](Scene& s) {
        auto& panel = addBox(s, "Leaf", {15.0f, 0.0f, 11.5f}, {1, 2, 0.1f});
        panel.center = {-0.5f, 1.0f, 0.0f};
        leaf = &panel.object();
        addSphere(s, "Ball", far, 0.3f);
    });
    for (int angle = 0; angle >= -60; angle -= 5) {
        leaf->setRotation(engine::fromEulerDegrees({0, static_cast<float>(angle), 0}));
        world.frames(1, 50.0f);
    }
    const auto hit = physics().raycast(feet, far - feet);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Ball");
}

// The boy's own rays pass through him and what he carries; the same ray
// asked for anyone else still meets them.
TEST_F(Raycast, passesThroughTheObjectItIgnoresAndWhatHangsUnderIt) {
    SceneObject* boy = nullptr;
    world.start([&](Scene& s) {
        boy = &addSphere(s, "Boy", {0, 0, 0}, 0.3f).object();
        SceneObject& held = s.createObject("Held", boy);
        held.setPosition({0, 0, 2});
        held.addComponent<engine::BoxCollider>();
        addBox(s, "Wall", {0, 0, 5});
    });
    const Vec3 from{0, 0, -1};
    EXPECT_EQ(physics().raycast(from, {0, 0, 1})->object->name(), "Boy");
    EXPECT_EQ(physics()
                  .raycast(from, {0, 0, 1}, 100, engine::kDefaultRaycastLayers,
                           engine::PhysicsWorld::Triggers::Pass, boy)
                  ->object->name(),
              "Wall");
    EXPECT_EQ(physics().raycast(from, {0, 0, 1})->object->name(), "Boy");
}

// Whether a box holds anything a ray would stop at: short of the wall, up to
// it, past a trigger zone, and past the boy's own body.
TEST_F(Raycast, findsTargetsInABoxOnlyWhereARayInItCouldStop) {
    SceneObject* boy = nullptr;
    world.start([&](Scene& s) {
        boy = &addSphere(s, "Boy", {0, 0, 0}, 0.3f).object();
        addBox(s, "DoorZone", {0, 0, 2}).isTrigger = true;
        addBox(s, "Wall", {0, 0, 5});
    });
    const auto within = [&](float far, const SceneObject* ignoring) {
        return physics().rayTargetsWithin({-0.1f, -0.1f, 1.0f}, {0.1f, 0.1f, far},
                                          engine::kDefaultRaycastLayers,
                                          engine::PhysicsWorld::Triggers::Pass, ignoring);
    };
    EXPECT_FALSE(within(4.0f, nullptr));
    EXPECT_TRUE(within(4.6f, nullptr));
    EXPECT_TRUE(physics().rayTargetsWithin({-0.1f, -0.1f, -0.1f}, {0.1f, 0.1f, 0.1f}));
    EXPECT_FALSE(physics().rayTargetsWithin({-0.1f, -0.1f, -0.1f}, {0.1f, 0.1f, 0.1f},
                                            engine::kDefaultRaycastLayers,
                                            engine::PhysicsWorld::Triggers::Pass, boy));
    EXPECT_TRUE(physics().rayTargetsWithin({-0.1f, -0.1f, 1.0f}, {0.1f, 0.1f, 4.0f},
                                           engine::kDefaultRaycastLayers,
                                           engine::PhysicsWorld::Triggers::Stop));
}

TEST_F(Raycast, seesTriggersOnlyWhenTheQueryAsks) {
    world.start([](Scene& s) {
        addBox(s, "DoorZone", {0, 0, 2}).isTrigger = true;
        addBox(s, "Wall", {0, 0, 5});
    });
    EXPECT_EQ(physics().raycast({0, 0, 0}, {0, 0, 1})->object->name(), "Wall");
    EXPECT_EQ(physics()
                  .raycast({0, 0, 0}, {0, 0, 1}, engine::PhysicsWorld::kMaxRayDistance,
                           engine::kDefaultRaycastLayers, engine::PhysicsWorld::Triggers::Stop)
                  ->object->name(),
              "DoorZone");
    EXPECT_EQ(physics().raycast({0, 0, 0}, {0, 0, 1})->object->name(), "Wall")
        << "the next query passes them again";
}

TEST_F(Raycast, seesAnObjectWhereItWasShownAndMovesWithItAtTheNextStep) {
    startWithTwoWalls();
    nearWall->setActive(false);
    EXPECT_EQ(physics().raycast({0, 0, 0}, {0, 0, 1})->object->name(), "FarWall");
    nearWall->setPosition({0, 0, 7});
    nearWall->setActive(true);
    EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1})->distance, 6.5f, kNear);
    nearWall->setPosition({0, 0, 3});
    world.frames(1, 50.0f);
    EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1})->distance, 2.5f, kNear);
}

// One ray cast before and after a change, a physics step apart: what it hits
// the second time is the world after the change, whatever the first found.
struct ChangeCase {
    const char* name;
    void (*change)(Scene& scene);
    const char* seen;
};

class RayAskedAgain : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(RayAskedAgain, seesWhatChangedAcrossItSince) {
    TestWorld world;
    world.start([](Scene& s) {
        addBox(s, "NearWall", {0, 0, 5});
        addBox(s, "FarWall", {0, 0, 10});
        addBox(s, "Aside", {4, 0, 3});
    });
    engine::PhysicsWorld& physics = world.engine().physics();
    EXPECT_EQ(physics.raycast({0, 0, 0}, {0, 0, 1})->object->name(), "NearWall");
    EXPECT_EQ(physics.raycast({0, 0, 0}, {0, 0, 1})->object->name(), "NearWall");
    GetParam().change(world.scene());
    world.frames(1, 50.0f);
    EXPECT_EQ(physics.raycast({0, 0, 0}, {0, 0, 1})->object->name(), GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RayAskedAgain,
    ::testing::Values(
        ChangeCase{"aBoxSlidesIn",
                   [](Scene& s) {
                       s.find("Aside")->setPosition({0, 0, 3});
                   },
                   "Aside"},
        ChangeCase{"theHitWallSlidesOut",
                   [](Scene& s) {
                       s.find("NearWall")->setPosition({4, 0, 5});
                   },
                   "FarWall"},
        ChangeCase{"aBoxMovesBesideIt",
                   [](Scene& s) {
                       s.find("Aside")->setPosition({4, 0, 8});
                   },
                   "NearWall"},
        ChangeCase{"theHitWallGoesOnAnIgnoredLayer",
                   [](Scene& s) { s.find("NearWall")->setLayer(2); }, "FarWall"},
        ChangeCase{"theHitWallShrinksAside",
                   [](Scene& s) {
                       s.find("NearWall")->setPosition({0.4f, 0, 5});
                       s.find("NearWall")->getComponent<engine::BoxCollider>()->size = {0.1f, 1, 1};
                   },
                   "FarWall"}),
    CaseName());

TEST_F(Raycast, findsAFallenBodyWhereItCameToRest) {
    SceneObject* ball = nullptr;
    world.start([&](Scene& s) {
        addBox(s, "Floor", {0, -1, 0}, {20, 1, 20});
        ball = &addSphere(s, "Ball", {0, 3, 5}, 0.5f).object();
        ball->addComponent<engine::Rigidbody>();
    });
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}));
    world.advance(2.0);
    const auto hit = physics().raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.get(), ball);
    EXPECT_NEAR(hit->distance, 4.5f, 0.05f);
}

TEST_F(Raycast, aStoredHitReadsAsNoneOnceItsObjectIsDestroyed) {
    startWithTwoWalls();
    const auto hit = physics().raycast({0, 0, 0}, {0, 0, 1});
    nearWall->destroy();
    world.frames(1);
    EXPECT_FALSE(hit->object);
    EXPECT_FALSE(hit->collider);
    EXPECT_EQ(physics().raycast({0, 0, 0}, {0, 0, 1})->object->name(), "FarWall");
}

} // namespace
