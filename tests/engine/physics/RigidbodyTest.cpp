/*
 * Drives a rigid body through fixed physics steps and compares its velocity and position with
 * values worked out by hand. The fixture's start builds the scene with one ball, and steps then
 * runs frames that are exactly one physics step long, so a result can be written as a number of
 * steps times 0.02 s. Settings are plain fields read by the simulation, while impulses and
 * velocity changes show in the velocity at once and plain forces wait for a step. Later tests
 * edit, add and remove bodies while the world is running.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsTestScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <functional>
#include <gtest/gtest.h>

using engine::ForceMode;
using engine::Rigidbody;
using engine::Scene;
using engine::SceneObject;
using engine::Vec3;

namespace {

// Seconds in one physics step; the expected values below are built from it.
constexpr float kStep = 0.02f;

// One ball of radius 0.5 with a rigid body, high above everything; the test
// steps the physics one fixed step per frame.
class Body : public ::testing::Test {
protected:
    // The optional setUp runs while the scene is being built, so what it sets on the body holds
    // before the first step a test asks for.
    void start(const std::function<void(Scene&, Rigidbody&)>& setUp = {}) {
        world.start([&](Scene& s) {
            ball = &addSphere(s, "Ball", {0, 100, 0}, 0.5f).object();
            body = &ball->addComponent<Rigidbody>();
            // Comes last because ball and body must already be assigned when the callback uses
            // them; an empty std::function would throw if called.
            if (setUp) setUp(s, *body);
        });
    }
    // 1 / 0.02 gives 50 frames a second, so a frame and a physics step last equally long and count
    // is the number of steps.
    void steps(int count) { world.frames(count, 1.0f / kStep); }

    TestWorld world;
    SceneObject* ball = nullptr;
    Rigidbody* body = nullptr;
};

TEST_F(Body, fallsUnderGravityAndMovesItsObject) {
    start();
    steps(50);
    // Fifty steps of 0.02 s make one second of gravity, so the speed is 9.81 m/s.
    EXPECT_NEAR(body->velocity().y, -9.81f, 1e-3f);
    // Fifty steps of 0.02 s, each adding g * dt before moving: 9.81 * 0.0004 * 50 * 51 / 2.
    EXPECT_NEAR(ball->position().y, 100.0f - 5.0031f, 1e-3f);
}

TEST_F(Body, withoutGravityOrWhenKinematicStaysPut) {
    start([](Scene&, Rigidbody& b) { b.useGravity = false; });
    steps(10);
    EXPECT_EQ(ball->position(), Vec3(0, 100, 0));
    body->useGravity = true;
    // Gravity is back on, so from here on it is the kinematic flag alone that keeps both gravity
    // and the impulse from moving the ball.
    body->isKinematic = true;
    body->addForce({0, 0, 50}, ForceMode::Impulse);
    steps(10);
    EXPECT_EQ(ball->position(), Vec3(0, 100, 0));
}

TEST_F(Body, kinematicBodyGoesWhereItsObjectIsPutAndPushesOthers) {
    SceneObject* crate = nullptr;
    start([&](Scene& s, Rigidbody& b) {
        b.isKinematic = true;
        crate = &addBox(s, "Crate", {2, 100, 0}).object();
        // Without gravity the crate stays level with the ball and only the push can move it.
        crate->addComponent<Rigidbody>().useGravity = false;
    });
    for (int i = 1; i <= 50; ++i) {
        // Moves 0.04 m in a step, which is 2 m/s. The ball's front meets the crate's face at x =
        // 1.5 when its middle is at 1.0, halfway through the loop.
        ball->setPosition({i * 0.04f, 100, 0});
        steps(1);
    }
    // Compared exactly: the crate's resistance must not shift a kinematic body from where its
    // object was put.
    EXPECT_EQ(ball->position(), Vec3(2, 100, 0));
    // The ball's front ends at 2.5, so a crate resting against it has its middle at 3.0; 2.9
    // leaves room for a slight overlap.
    EXPECT_GT(crate->position().x, 2.9f) << "pushed ahead of the ball";
}

TEST_F(Body, impulseChangesVelocityByImpulseOverMassAtOnce) {
    start([](Scene&, Rigidbody& b) {
        b.useGravity = false;
        b.mass = 2.0f;
    });
    body->addForce({0, 0, 10}, ForceMode::Impulse);
    // 10 / 2 = 5 m/s, readable before any step has run.
    EXPECT_NEAR(body->velocity().z, 5.0f, 1e-5f);
    // A velocity change leaves the mass out: 1 is added as it is, where an impulse of 1 would add
    // 0.5.
    body->addForce({0, 0, 1}, ForceMode::VelocityChange);
    EXPECT_NEAR(body->velocity().z, 6.0f, 1e-5f);
    steps(1);
    EXPECT_NEAR(ball->position().z, 6.0f * kStep, 1e-5f);
}

TEST_F(Body, forceActsOverTheNextStepOnly) {
    start([](Scene&, Rigidbody& b) { b.useGravity = false; });
    body->addForce({0, 0, 100});
    // A plain force is only stored here; it becomes velocity when a step runs.
    EXPECT_EQ(body->velocity(), Vec3(0.0f));
    steps(2);
    // Two steps have run, but the force counts for one: 100 * 0.02 = 2 m/s. Were it kept for the
    // second step, this would be 4.
    EXPECT_NEAR(body->velocity().z, 100.0f * kStep, 1e-4f);
}

TEST_F(Body, dragTakesItsShareOfTheVelocityEachStep) {
    start([](Scene&, Rigidbody& b) {
        b.useGravity = false;
        b.drag = 0.5f;
    });
    body->setVelocity({10, 0, 0});
    steps(1);
    // One step keeps 1 - 0.5 * 0.02 = 0.99 of the speed, so 10 becomes 9.9.
    EXPECT_NEAR(body->velocity().x, 10.0f * (1.0f - 0.5f * kStep), 1e-4f);
}

TEST_F(Body, angularImpulseSpinsByTheInverseInertia) {
    start();
    // A solid ball of mass 1 and radius 0.5: I = 2/5 m r^2 = 0.1.
    body->addTorque({0, 1, 0}, ForceMode::Impulse);
    // The impulse divided by the inertia: 1 / 0.1 = 10 rad/s, at once and without a step.
    EXPECT_NEAR(body->angularVelocity().y, 10.0f, 1e-4f);
    body->setAngularVelocity(Vec3(0.0f));
    EXPECT_EQ(body->angularVelocity(), Vec3(0.0f));
}

TEST_F(Body, frozenAxesNeitherMoveNorTurn) {
    start([](Scene&, Rigidbody& b) {
        b.constraints =
            Rigidbody::FreezePositionY | Rigidbody::FreezePositionX | Rigidbody::FreezeRotation;
    });
    body->addForce({3, 3, 3}, ForceMode::Impulse);
    body->addTorque({1, 1, 1}, ForceMode::Impulse);
    // Half a second: the impulse of 3 on mass 1 carries the ball 3 * 0.5 = 1.5 m along z, the one
    // axis left free. Gravity is still on, but y is frozen.
    steps(25);
    // Frozen axes are compared exactly, since even a tiny drift would mean that the constraint
    // leaks.
    EXPECT_EQ(ball->position().x, 0.0f);
    EXPECT_EQ(ball->position().y, 100.0f);
    EXPECT_NEAR(ball->position().z, 1.5f, 1e-4f);
    EXPECT_EQ(ball->rotation(), engine::kIdentity);
}

struct BlastCase {
    const char* name;
    Vec3 centre;
    Vec3 velocityAfterOneStep;
};

class Explosion : public Body, public ::testing::WithParamInterface<BlastCase> {};

TEST_P(Explosion, pushesAwayWithLinearFalloff) {
    start([](Scene&, Rigidbody& b) { b.useGravity = false; });
    // The push shrinks evenly to nothing at the radius of 5: from 2 m away 1 - 2/5 is left, so 4
    // m/s becomes 2.4, and at 5 or 6 m nothing is. A blast in the ball's very middle has no
    // direction away from it and pushes straight up.
    body->addExplosionForce(200.0f, GetParam().centre, 5.0f);
    steps(1);
    const Vec3 expected = GetParam().velocityAfterOneStep;
    EXPECT_NEAR(glm::distance(body->velocity(), expected), 0.0f, 1e-3f);
}

// Force 200 over one step on mass 1 is 4 m/s before the fall-off.
INSTANTIATE_TEST_SUITE_P(
    Blasts, Explosion,
    ::testing::Values(BlastCase{"twoMetresBehind", {0, 100, -2}, {0, 0, 4.0f * (1 - 2.0f / 5)}},
                      BlastCase{"atTheEdge", {0, 100, 5}, {0, 0, 0}},
                      BlastCase{"outOfRange", {6, 100, 0}, {0, 0, 0}},
                      BlastCase{"atItsOwnCentreThrowsItUp", {0, 100, 0}, {0, 4.0f, 0}}),
    CaseName());

// A body in flight, its settings edited between two steps.
struct EditCase {
    const char* name;
    // Gets the world as well as the body, so a case can edit either one.
    std::function<void(Rigidbody&, engine::PhysicsWorld&)> edit;
    // What the next step keeps of the velocity, and then adds to it.
    float keptShare;
    Vec3 change;
};

class EditInFlight : public Body, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditInFlight, takesEffectAtTheNextStep) {
    start();
    body->setVelocity({10, 0, 0});
    steps(5);
    // Taken just before the edit, as the body already has five steps of falling behind it; the
    // table then only has to describe one step.
    const Vec3 before = body->velocity();
    GetParam().edit(*body, world.engine().physics());
    steps(1);
    const Vec3 expected = before * GetParam().keptShare + GetParam().change;
    EXPECT_NEAR(glm::distance(body->velocity(), expected), 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, EditInFlight,
    ::testing::Values(EditCase{"gravityOff",
                               [](Rigidbody& b, engine::PhysicsWorld&) { b.useGravity = false; },
                               1.0f,
                               {0, 0, 0}},
                      EditCase{"worldGravityWeaker",
                               [](Rigidbody&, engine::PhysicsWorld& p) {
                                   // The speed already gained stays; only what the next step adds
                                   // becomes smaller, 1 * 0.02 instead of 9.81 * 0.02.
                                   p.setGravity({0, -1, 0});
                               },
                               1.0f,
                               {0, -1.0f * kStep, 0}},
                      EditCase{"dragAdded",
                               [](Rigidbody& b, engine::PhysicsWorld&) { b.drag = 0.5f; },
                               1.0f - 0.5f * kStep,
                               {0, -9.81f * kStep, 0}},
                      EditCase{"heavierThenKicked",
                               [](Rigidbody& b, engine::PhysicsWorld&) {
                                   // The mass has to be set before the kick, which is turned into
                                   // velocity at once: 8 / 4 = 2 m/s. Gravity's share does not
                                   // depend on the mass and stays the same.
                                   b.mass = 4.0f;
                                   b.addForce({0, 0, 8}, ForceMode::Impulse);
                               },
                               1.0f,
                               {0, -9.81f * kStep, 2.0f}}),
    CaseName());

TEST_F(Body, removedAtRunTimeLeavesTheObjectWhereItWas) {
    start();
    ball->removeComponent(*body);
    steps(1);
    // Noted once the ball has dropped a little; the ten steps that follow must not move it any
    // further.
    const Vec3 where = ball->position();
    EXPECT_LT(where.y, 100.0f);
    steps(10);
    EXPECT_EQ(ball->position(), where);
    // The collider outlives the body and has to forget it.
    EXPECT_EQ(ball->getComponent<engine::Collider>()->attachedRigidbody(), nullptr);
}

TEST_F(Body, addedAtRunTimeToAStaticObjectTakesForcesAtOnce) {
    SceneObject* bottle = nullptr;
    start([&](Scene& s, Rigidbody& b) {
        b.useGravity = false;
        bottle = &addBox(s, "Bottle", {5, 0, 0}).object();
    });
    steps(5);
    // A collider without a body is static and does not fall.
    EXPECT_EQ(bottle->position(), Vec3(5, 0, 0));
    auto& added = bottle->addComponent<Rigidbody>();
    added.mass = 2.0f;
    added.addForce({0, 5, 0}, ForceMode::Impulse);
    // 5 / 2 = 2.5 m/s although no step has run since the body was added, so it must be ready for
    // use right away and know its new mass.
    EXPECT_NEAR(added.velocity().y, 2.5f, 1e-5f);
    EXPECT_EQ(bottle->getComponent<engine::Collider>()->attachedRigidbody(), &added);
    steps(5);
    // Gravity takes about 0.2 m/s in a step, so after five steps the bottle is still on its way
    // up.
    EXPECT_GT(bottle->position().y, 0.0f);
}

TEST_F(Body, anObjectPlacedByHandTakesItsBodyAlong) {
    start();
    steps(10);
    // Sets the object, not the body; the next step must start from here instead of putting the
    // ball back where the body was.
    ball->setPosition({7, 50, 0});
    steps(1);
    EXPECT_NEAR(ball->position().x, 7.0f, 1e-4f);
    EXPECT_LT(ball->position().y, 50.0f);
    // Even with the speed of ten steps kept, one more step drops the ball by only about 0.04 m.
    EXPECT_GT(ball->position().y, 49.0f);
}

} // namespace
