/*
 * Fires pooled balls in a small physics scene and checks the pool's growth, each ball's return
 * after five seconds and what a hit does to balloons and bottles; a further fixture drops boxes
 * into a bucket. start() builds floor, template, pool and gun, lets a test add its own targets,
 * and runs one frame. Tests then shoot and advance the world in steps that end shortly before or
 * after the moment of interest.
 */
#include "app/AllComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleEffect.h"
#include "game/hand/Bullet.h"
#include "game/hand/ObjectPooler.h"
#include "game/hand/ShootWithPooling.h"
#include "game/hand/ball_detection.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <set>

using engine::SceneObject;
using engine::Vec3;

namespace {

// Names the object and its clip alike. The clip lasts 0.3 seconds, so isPlaying() is true just
// briefly after a sound was started.
engine::AudioSource& source(engine::Scene& s, const char* name) {
    auto& audio = s.createObject(name).addComponent<engine::AudioSource>();
    audio.clip = &s.engine().audio().addClip(name, 0.3f);
    return audio;
}

// A floor, a hidden ball template, its pool and the gun whose muzzle stands
// 0.2 above the origin aiming along +z.
class BallGunTest : public ::testing::Test {
protected:
    // The callback runs last in the scene's set-up, so targets made there exist before the first
    // frame and can be set up beside a finished gun and pool.
    void start(int poolSize, const std::function<void(engine::Scene&)>& more = {}) {
        app::registerAllComponents();
        world.start([&](engine::Scene& s) {
            SceneObject& floor = s.createObject("Floor");
            floor.setPosition({0.0f, -0.1f, 0.0f});
            floor.addComponent<engine::BoxCollider>().size = {60.0f, 0.2f, 60.0f};
            // Placed under "Templates" because ballsMade() and shoot() look at objects without a
            // parent, which keeps the template itself out of both.
            SceneObject& ball = s.createObject("Ball", &s.createObject("Templates"));
            ball.setActive(false);
            ball.addComponent<engine::SphereCollider>().radius = 0.06f;
            ball.addComponent<engine::Rigidbody>();
            ball.addComponent<game::Bullet>();
            pool = &s.createObject("Pool").addComponent<game::ObjectPooler>();
            pool->objectToPool = &ball;
            pool->poolSize = poolSize;
            muzzle = &s.createObject("Muzzle");
            muzzle->setPosition({0.0f, 0.2f, 0.0f});
            gun = &s.createObject("Gun").addComponent<game::ShootWithPooling>();
            gun->pooler = pool;
            gun->spawnPoint = muzzle;
            gun->shoot = &source(s, "shot");
            gun->ballon_pop = &source(s, "balloonPop");
            gun->bottle_pop = &source(s, "bottlePop");
            if (more) more(s);
        });
        world.frames(1);
    }
    // Every ball there is: those made at the start and those made since.
    std::size_t ballsMade() {
        std::size_t made = 0;
        for (const auto& o : world.scene().objects())
            if (!o->parent() && o->name() == "Ball") ++made;
        return made;
    }
    // Fires and finds the ball by elimination: an active "Ball" at the root that an earlier call
    // has not returned. A ball is therefore found on its first flight only; a reused one gives
    // nullptr, and tests that fire a ball again call gun->Shoot() directly.
    SceneObject* shoot() {
        gun->Shoot();
        SceneObject* flying = nullptr;
        for (const auto& o : world.scene().objects())
            if (!o->parent() && o->name() == "Ball" && o->activeSelf() &&
                !shotAlready_.contains(o.get()))
                flying = o.get();
        shotAlready_.insert(flying);
        return flying;
    }

    TestWorld world;
    game::ObjectPooler* pool = nullptr;
    game::ShootWithPooling* gun = nullptr;
    SceneObject* muzzle = nullptr;

private:
    std::set<SceneObject*> shotAlready_;
};

struct BurstCase {
    const char* name;
    int shots;
    float spacing; // seconds between shots
    // Balls in existence after the burst, flying or pooled, which is also the size the pool must
    // reach once all are back.
    std::size_t ballsMade;
};

class PoolGrowth : public BallGunTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(PoolGrowth, aDryPoolMakesANewBallThatJoinsItOnceItIsBack) {
    start(10);
    EXPECT_EQ(pool->objectPool.size(), 10u);
    EXPECT_EQ(ballsMade(), 10u);
    for (int shot = 0; shot < GetParam().shots; ++shot) {
        gun->Shoot();
        world.advance(GetParam().spacing);
    }
    EXPECT_EQ(ballsMade(), GetParam().ballsMade);
    // Longer than the five second flight, so even the ball of the last shot has returned.
    world.advance(5.1);
    EXPECT_EQ(pool->objectPool.size(), GetParam().ballsMade);
    for (const auto& ball : pool->objectPool)
        EXPECT_FALSE(ball->activeSelf());
}

// The eleventh shot decides. At 0.45 seconds apart it comes at 4.5, before the first ball is back
// at 5, so an eleventh ball is made. At 0.6 apart it comes at 6.0, when the first ball is
// available again, and ten are enough.
INSTANTIATE_TEST_SUITE_P(Bursts, PoolGrowth,
                         ::testing::Values(BurstCase{"tenShots", 10, 0.1f, 10},
                                           BurstCase{"elevenWithinFiveSeconds", 11, 0.45f, 11},
                                           BurstCase{"elevenOverSixSeconds", 11, 0.6f, 10},
                                           BurstCase{"fifteenAtOnce", 15, 0.0f, 15}),
                         CaseName());

TEST_F(BallGunTest, eachBallIsBackFiveSecondsAfterItsOwnShotWhereverItIs) {
    start(10);
    SceneObject* first = shoot();
    world.advance(1.0);
    SceneObject* second = shoot();
    // The first ball is now 4.95 seconds into its flight and the second 3.95, so both are missing
    // from the ten. Another 0.1 takes the first past five seconds.
    world.advance(3.95);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(pool->objectPool.size(), 8u);
    world.advance(0.1);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(pool->objectPool.size(), 9u);
    // A returned ball joins at the end of the pool, behind those that have waited longer.
    EXPECT_EQ(pool->objectPool.back().get(), first);
    world.advance(1.0);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(pool->objectPool.size(), 10u);
}

TEST_F(BallGunTest, aBallLeavesTheMuzzleAtTheSameSpeedWhateverItsLastFlight) {
    // With a pool of one, the second shot has to reuse the same ball.
    start(1);
    SceneObject* ball = shoot();
    world.frames(1);
    const Vec3 firstSpeed = ball->getComponent<engine::Rigidbody>()->velocity();
    EXPECT_NEAR(firstSpeed.z, 10.0f, 0.01f);
    world.advance(4.0);
    // A leftover speed unlike a shot's, so that any of it carried into the next flight would show
    // in the comparison below.
    ball->getComponent<engine::Rigidbody>()->setVelocity({0.0f, 30.0f, -8.0f});
    world.advance(1.1);
    ASSERT_FALSE(ball->activeSelf());
    gun->Shoot();
    ASSERT_TRUE(ball->activeSelf());
    // Exact equality holds because no frame has run since the shot to move the ball.
    EXPECT_EQ(ball->position(), muzzle->position());
    world.frames(1);
    const Vec3 again = ball->getComponent<engine::Rigidbody>()->velocity();
    EXPECT_NEAR(again.x, firstSpeed.x, 0.01f);
    EXPECT_NEAR(again.y, firstSpeed.y, 0.05f);
    EXPECT_NEAR(again.z, firstSpeed.z, 0.01f);
}

TEST_F(BallGunTest, aBalloonHitPopsAndIsGone) {
    SceneObject* balloon = nullptr;
    start(10, [&](engine::Scene& s) {
        balloon = &s.createObject("Balloon");
        balloon->setTag("ballon");
        balloon->setPosition({0.0f, 0.2f, 3.0f});
        balloon->addComponent<engine::SphereCollider>().radius = 0.3f;
    });
    gun->Shoot();
    // At 10 units a second the ball meets the balloon, whose near side is 2.7 units away, after a
    // little over a quarter of a second. Half a second is past the hit, yet within the 0.3 seconds
    // the pop plays.
    world.advance(0.5);
    EXPECT_FALSE(balloon->activeSelf());
    EXPECT_TRUE(gun->ballon_pop->isPlaying());
    EXPECT_FALSE(gun->bottle_pop->isPlaying());
}

struct BottleCase {
    const char* name;
    // Whether the bottle has a Rigidbody before it is hit. Mass and drag are the values expected
    // on its body afterwards.
    bool ownBody;
    float mass;
    float drag;
};

// A bottle on the floor two units ahead of the muzzle.
class BottleHit : public BallGunTest, public ::testing::WithParamInterface<BottleCase> {};

TEST_P(BottleHit, isKnockedUpAndFixedWhereItLiesThreeSecondsLater) {
    SceneObject* bottle = nullptr;
    start(10, [&](engine::Scene& s) {
        bottle = &s.createObject("Bottle");
        bottle->setTag("bottles");
        bottle->setPosition({0.0f, 0.2f, 2.0f});
        bottle->addComponent<engine::BoxCollider>().size = {0.3f, 0.4f, 0.2f};
        if (GetParam().ownBody) {
            auto& body = bottle->addComponent<engine::Rigidbody>();
            body.mass = 2.0f;
            body.drag = 0.1f;
        }
    });
    gun->Shoot();
    int frame = 0;
    // Goes frame by frame so that the times below count from the hit itself. The limit of 60
    // frames, one second, ends the loop if the ball misses, and the assertion then fails.
    for (; frame < 60 && !gun->bottle_pop->isPlaying(); ++frame)
        world.frames(1);
    ASSERT_TRUE(gun->bottle_pop->isPlaying());
    const auto* body = bottle->getComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->mass, GetParam().mass);
    EXPECT_EQ(body->drag, GetParam().drag);
    world.advance(0.2);
    // The bottle began at a height of 0.2, so this shows it was thrown up and not just pushed
    // along.
    EXPECT_GT(bottle->position().y, 0.3f);
    // With the 0.2 before it, 2.9 seconds after the hit: the body is still there. The 0.15 that
    // follows passes three seconds, and the body is gone.
    world.advance(2.7);
    EXPECT_NE(bottle->getComponent<engine::Rigidbody>(), nullptr);
    world.advance(0.15);
    EXPECT_EQ(bottle->getComponent<engine::Rigidbody>(), nullptr);
    const Vec3 fixed = bottle->position();
    // Half a second without any movement shows that the bottle stays where it was when its body
    // was removed.
    world.advance(0.5);
    EXPECT_EQ(bottle->position(), fixed);
}

// The bare bottle gets a body with mass 1 and drag 0.5 from the hit. One that had its own keeps
// the 2 and 0.1 set in the test.
INSTANTIATE_TEST_SUITE_P(Bottles, BottleHit,
                         ::testing::Values(BottleCase{"bare", false, 1.0f, 0.5f},
                                           BottleCase{"withItsOwnBody", true, 2.0f, 0.1f}),
                         CaseName());

// Hit in the last seconds of its flight, the ball goes back to the pool
// first, and its fixing goes with it.
TEST_F(BallGunTest, aBottleHitLateInTheBallsFlightStaysLoose) {
    SceneObject* bottle = nullptr;
    start(10, [&](engine::Scene& s) {
        bottle = &s.createObject("Bottle");
        bottle->setTag("bottles");
        // Off to the side of the line of fire, so the ball cannot hit it before the test moves it.
        bottle->setPosition({20.0f, 0.2f, 0.0f});
        bottle->addComponent<engine::BoxCollider>().size = {0.3f, 0.4f, 0.3f};
    });
    SceneObject* ball = shoot();
    world.advance(3.5);
    // Puts the bottle on top of the ball wherever it has got to, so the hit comes within the next
    // frames.
    bottle->setPosition(ball->position() + Vec3(0.0f, 0.05f, 0.0f));
    world.frames(3);
    ASSERT_TRUE(gun->bottle_pop->isPlaying());
    // The ball went back at five seconds, while the fixing would have been due at about 6.5, three
    // seconds after the hit. The clock is now at 6.55, so a body still present means the fixing
    // was dropped.
    world.advance(3.0);
    EXPECT_FALSE(ball->activeSelf());
    EXPECT_NE(bottle->getComponent<engine::Rigidbody>(), nullptr);
}

// A bucket on the floor; boxes are dropped into it.
class BucketTest : public BallGunTest {
protected:
    void startWithBucket() {
        start(1, [&](engine::Scene& s) {
            SceneObject& bucket = s.createObject("Bucket");
            bucket.setPosition({3.0f, 0.0f, 3.0f});
            auto& zone = bucket.addComponent<engine::BoxCollider>();
            // A zone that reports what enters without stopping it. Its centre is raised by half
            // its height, so it reaches from the floor up to 0.5.
            zone.isTrigger = true;
            zone.size = {0.6f, 0.5f, 0.6f};
            zone.center = {0.0f, 0.25f, 0.0f};
            // The one source the bucket begins with, on which every cheer is expected to play.
            bucket.addComponent<engine::AudioSource>();
            celebration = &s.createObject("Celebration", &bucket);
            celebration->setActive(false);
            // Plays as soon as its object is activated, so showing the celebration is enough to
            // start it.
            celebration->addComponent<engine::ParticleEffect>().playOnAwake = true;
            detection = &bucket.addComponent<game::ball_detection>();
            detection->particles = celebration;
            detection->oh_yeah = &s.engine().audio().addClip("ohYeah", 1.2f);
        });
    }
    // Lets a small box fall from a height of 1 into the bucket and waits 0.6 seconds, long enough
    // for it to enter the zone. The tag decides whether it counts as an item.
    void drop(const char* name, const char* tag) {
        SceneObject& box = world.scene().createObject(name);
        box.setTag(tag);
        box.setPosition({3.0f, 1.0f, 3.0f});
        box.addComponent<engine::BoxCollider>().size = Vec3(0.1f);
        box.addComponent<engine::Rigidbody>();
        world.advance(0.6);
    }
    // Goes through all components, since getComponent() hands back a single source and could not
    // show that more were added.
    std::size_t sources() const {
        std::size_t count = 0;
        for (const auto& c : detection->object().components())
            if (dynamic_cast<engine::AudioSource*>(c.get())) ++count;
        return count;
    }

    SceneObject* celebration = nullptr;
    game::ball_detection* detection = nullptr;
};

TEST_F(BucketTest, eachItemInTheBucketCheersOnTheFirstSourceAndAddsAnother) {
    startWithBucket();
    drop("Stone", "Untagged");
    EXPECT_FALSE(celebration->activeSelf());
    EXPECT_EQ(sources(), 1u);
    drop("Ball", "Item");
    EXPECT_TRUE(world.log.contains("Ball"));
    EXPECT_TRUE(celebration->activeSelf());
    EXPECT_TRUE(celebration->getComponent<engine::ParticleEffect>()->isPlaying());
    EXPECT_EQ(sources(), 2u);
    const auto* cheer = detection->object().getComponent<engine::AudioSource>();
    EXPECT_EQ(cheer->clip, detection->oh_yeah);
    EXPECT_TRUE(cheer->isPlaying());
    drop("Cup", "Item");
    EXPECT_EQ(sources(), 3u);
    // The second drop took 0.6 seconds, so a cheer restarted during it cannot have played longer.
    // Without the restart it would also hold the time played since the first item.
    EXPECT_LT(cheer->playbackTime(), 0.65f) << "started over";
}

} // namespace
