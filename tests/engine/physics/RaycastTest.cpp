/*
 * Casts rays into small worlds of boxes, spheres and capsules and checks which collider is met,
 * where, and under which layer, trigger and ignore rules. The fixture owns the world and reaches
 * its physics; each test fills the scene, casts, and often changes something and casts again.
 * Several tests repeat a ray on purpose, because recent answers are kept and must not outlast a
 * change. Regions, looked up once for a box in space, have to give the same hits as plain rays.
 * Moving a shown object takes effect in queries after a physics step, so those tests run a frame
 * first.
 */
#include "engine/math/Euler.h"
#include "engine/object/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTestScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <vector>

using engine::Scene;
using engine::SceneObject;
using engine::Vec3;

namespace {

// Slack in metres for distances, points and normals.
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
    // Set by startWithTwoWalls; it stays null in tests that fill the scene themselves.
    SceneObject* nearWall = nullptr;
};

TEST_F(Raycast, reportsTheNearestColliderWithPointNormalAndDistance) {
    startWithTwoWalls();
    // The direction is three units long, yet the distance must come back as 4.5 m and not as a
    // multiple of that length.
    const auto hit = physics().raycast({0, 0, 0}, {0, 0, 3});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.get(), nearWall);
    // The hit names the collider as well as its object, and the two have to belong together.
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
    // One bit per layer: the ray stops at the wall if the bit numbered wallLayer is set.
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

// An infinite length is valid input and has to hit like any long ray.
constexpr float kEndless = std::numeric_limits<float>::infinity();

// A zero direction and a zero length are answered with no hit. Layer 31 uses the sign bit of the
// mask, which makes the mask a negative number, so the mask has to be tested by bits and not by
// its value.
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
        // A capsule 1.8 m high around the origin reaches 0.9 m up, so the ray's start at y = 0.5
        // lies inside it.
        body.height = 1.8f;
        addSphere(s, "Player", {0, 0, 3}, 0.3f);
    });
    // Slopes from y = 0.5 down to the centre of the player's sphere at z = 3.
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
        // Moves the box half its width to one side, so the object's origin lies on the panel's
        // edge and rotating the object swings it like a door on a hinge.
        panel.center = {-0.5f, 1.0f, 0.0f};
        leaf = &panel.object();
        addSphere(s, "Ball", far, 0.3f);
    });
    // Thirteen poses from 0 to -60 degrees, with a frame after each, so the physics world follows
    // the swing step by step instead of seeing one jump.
    for (int angle = 0; angle >= -60; angle -= 5) {
        leaf->setRotation(engine::fromEulerDegrees({0, static_cast<float>(angle), 0}));
        world.frames(1, 50.0f);
    }
    // The direction is the full offset to the ball's centre, so nothing but a false hit on the
    // door can keep the ray from it.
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
        // A child of the boy with a collider of its own, standing between him and the wall.
        // Ignoring the boy has to cover it too, or the second ray would stop here.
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
    // Asked once more without the boy ignored: the answer of the ray before must not be given to
    // this one.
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
    // True if the region holds at least one collider that a ray with these rules could stop at.
    const auto within = [&](Vec3 min, Vec3 max, engine::PhysicsWorld::Triggers triggers,
                            const SceneObject* ignoring) {
        return !physics()
                    .rayRegion(min, max, engine::kDefaultRaycastLayers, triggers, ignoring)
                    .empty();
    };
    const auto pass = engine::PhysicsWorld::Triggers::Pass;
    // The wall's face is at z = 4.5: a box ending at 4.0 misses it and one ending at 4.6 reaches
    // it. The trigger zone, from z = 1.5 to 2.5, lies in both but counts only in the last check,
    // where triggers stop rays.
    EXPECT_FALSE(within({-0.1f, -0.1f, 1.0f}, {0.1f, 0.1f, 4.0f}, pass, nullptr));
    EXPECT_TRUE(within({-0.1f, -0.1f, 1.0f}, {0.1f, 0.1f, 4.6f}, pass, nullptr));
    EXPECT_TRUE(within({-0.1f, -0.1f, -0.1f}, {0.1f, 0.1f, 0.1f}, pass, nullptr));
    // The same small box as above, now empty because the boy is the only thing in it and he is
    // ignored.
    EXPECT_FALSE(within({-0.1f, -0.1f, -0.1f}, {0.1f, 0.1f, 0.1f}, pass, boy));
    EXPECT_TRUE(within({-0.1f, -0.1f, 1.0f}, {0.1f, 0.1f, 4.0f},
                       engine::PhysicsWorld::Triggers::Stop, nullptr));
}

// A row of wall blocks side by side, a zone, a pillar and the boy: rays from
// many points of a room's box in many directions, through the box's region
// and each alone, meet the same collider at the same point.
TEST_F(Raycast, aRayThroughARegionMeetsWhatItMeetsAlone) {
    SceneObject* boy = nullptr;
    world.start([&](Scene& s) {
        boy = &addSphere(s, "Boy", {0, 0, 0}, 0.3f).object();
        // Seven boxes 1 m wide stand edge to edge from x = -3.5 to 3.5, with their faces at z =
        // 2.5. Where two meet, a ray could be credited to either, so the collider is compared too.
        for (int i = -3; i <= 3; ++i)
            addBox(s, "Wall", {static_cast<float>(i), 0, 3});
        addBox(s, "DoorZone", {0, 0, 1.5f}).isTrigger = true;
        addBox(s, "Pillar", {-1.5f, 0, 1});
    });
    const Vec3 low{-3, -1, -1};
    const Vec3 high{3, 1, 4};
    // The region carries the layer, trigger and ignore rules, so the rays cast through it below do
    // not repeat them; the rays cast alone have to be given the same ones.
    const engine::RayRegion region = physics().rayRegion(low, high, engine::kDefaultRaycastLayers,
                                                         engine::PhysicsWorld::Triggers::Pass, boy);
    struct Ray {
        Vec3 from;
        Vec3 direction;
    };
    std::vector<Ray> rays;
    // Four by two starting points and three unit directions make 24 rays. At a length of 2.5 they
    // end between x = -1.95 and 2.8 and below z = 2.75, so they stay inside the region. Some reach
    // the wall, as from z = 0.25 straight ahead after 2.25 m, and some end in the open.
    for (float x : {-0.45f, 0.0f, 0.5f, 1.3f})
        for (float z : {-0.5f, 0.25f})
            for (const Vec3& direction : {Vec3(0, 0, 1), Vec3(0.6f, 0, 0.8f), Vec3(-0.6f, 0, 0.8f)})
                rays.push_back({{x, 0.2f, z}, direction});
    // The rays alone come after all those through the region: the last few
    // answers are kept, so those of the first rays are found afresh.
    std::vector<std::optional<engine::RaycastHit>> throughRegion;
    for (const Ray& ray : rays)
        throughRegion.push_back(physics().raycast(region, ray.from, ray.direction, 2.5f));
    for (std::size_t i = 0; i < rays.size(); ++i) {
        const auto alone =
            physics().raycast(rays[i].from, rays[i].direction, 2.5f, engine::kDefaultRaycastLayers,
                              engine::PhysicsWorld::Triggers::Pass, boy);
        ASSERT_EQ(throughRegion[i].has_value(), alone.has_value()) << i;
        if (!alone) continue;
        EXPECT_EQ(throughRegion[i]->collider.get(), alone->collider.get()) << i;
        // Compared exactly: going through the region may save work but must not change the result.
        EXPECT_EQ(throughRegion[i]->point, alone->point) << i;
        EXPECT_EQ(throughRegion[i]->normal, alone->normal) << i;
    }
}

// A region looked up before a wall came, or a ray that leaves its box, still
// meets what is there.
TEST_F(Raycast, aRayThroughAnOutdatedRegionOrOutOfItsBoxStillMeetsTheWall) {
    world.start([](Scene& s) { addBox(s, "FarWall", {0, 0, 10}); });
    // The box ends at z = 3 and the far wall's face is at 9.5, so nothing is in it yet.
    const engine::RayRegion region = physics().rayRegion({-1, -1, -1}, {1, 1, 3});
    EXPECT_TRUE(region.empty());
    // A ray of 20 m runs far out of the box, so an empty region must not be taken as an empty
    // path.
    EXPECT_EQ(physics().raycast(region, {0, 0, 0}, {0, 0, 1}, 20.0f)->object->name(), "FarWall");
    // Added after the region was looked up, with its face at z = 2. The ray of 2.9 m stays inside
    // the box, so here the region's age is the only thing that could hide the wall.
    addBox(*world.engine().scenes().active(), "NearWall", {0, 0, 2.5f});
    EXPECT_EQ(physics().raycast(region, {0, 0, 0}, {0, 0, 1}, 2.9f)->object->name(), "NearWall");
}

TEST_F(Raycast, seesTriggersOnlyWhenTheQueryAsks) {
    world.start([](Scene& s) {
        addBox(s, "DoorZone", {0, 0, 2}).isTrigger = true;
        addBox(s, "Wall", {0, 0, 5});
    });
    EXPECT_EQ(physics().raycast({0, 0, 0}, {0, 0, 1})->object->name(), "Wall");
    // Same ray, with triggers asked for: it now stops at the zone in front of the wall.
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
    // Moved while hidden and then shown. No frame runs before the next ray, which still has to
    // find the face at 7 - 0.5 = 6.5.
    nearWall->setPosition({0, 0, 7});
    nearWall->setActive(true);
    EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1})->distance, 6.5f, kNear);
    nearWall->setPosition({0, 0, 3});
    // An object moved while shown is found at its new place after the next physics step, so a
    // frame is needed before the ray: 3 - 0.5 = 2.5.
    world.frames(1, 50.0f);
    EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1})->distance, 2.5f, kNear);
}

// One ray cast before and after a change, a physics step apart: what it hits
// the second time is the world after the change, whatever the first found.
struct ChangeCase {
    const char* name;
    // A plain function pointer, so the lambdas passed here cannot capture anything and have to
    // find their objects by name.
    void (*change)(Scene& scene);
    // The name of the object the second round has to hit.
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
    // Asked twice before the change, so that an answer kept from the first ray is in use by the
    // time the world changes.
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
                       // Moves, but stays 4 m to the side of the ray, so the answer has to remain
                       // the same.
                       s.find("Aside")->setPosition({4, 0, 8});
                   },
                   "NearWall"},
        ChangeCase{"theHitWallGoesOnAnIgnoredLayer",
                   [](Scene& s) { s.find("NearWall")->setLayer(2); }, "FarWall"},
        ChangeCase{"theHitWallShrinksAside",
                   [](Scene& s) {
                       s.find("NearWall")->setPosition({0.4f, 0, 5});
                       // The move alone would not clear the ray: a 1 m box at x = 0.4 still covers
                       // x = -0.1 to 0.9. At 0.1 m wide it covers 0.35 to 0.45, so the new size
                       // has to be noticed as well.
                       s.find("NearWall")->getComponent<engine::BoxCollider>()->size = {0.1f, 1, 1};
                   },
                   "FarWall"}),
    CaseName());

TEST_F(Raycast, findsAFallenBodyWhereItCameToRest) {
    SceneObject* ball = nullptr;
    world.start([&](Scene& s) {
        // The floor's top is at y = -0.5, so a ball of radius 0.5 comes to rest with its centre at
        // y = 0, right on the ray.
        addBox(s, "Floor", {0, -1, 0}, {20, 1, 20});
        ball = &addSphere(s, "Ball", {0, 3, 5}, 0.5f).object();
        ball->addComponent<engine::Rigidbody>();
    });
    // Still 3 m up, the ball is clear of the ray. This miss must not be given again once the ball
    // has landed.
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}));
    // A fall of 3 m takes under 0.8 s, which leaves more than a second to settle. The wider
    // tolerance below allows for where the ball comes to rest.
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
    // The destruction is carried out in this frame. Afterwards the raw nearWall pointer must not
    // be used, while the references in the stored hit can still be asked and read as none.
    world.frames(1);
    EXPECT_FALSE(hit->object);
    EXPECT_FALSE(hit->collider);
    EXPECT_EQ(physics().raycast({0, 0, 0}, {0, 0, 1})->object->name(), "FarWall");
}

} // namespace
