/*
 * Checks that a head turns to its target at a limited speed, and only while its control is active.
 * The fixture leaves it a quarter turn to make at 90 degrees a second, and the test measures what
 * is left of it.
 */
#include "kit/LookAtControl.h"

#include "engine/math/Rotation.h"
#include "engine/object/SceneObject.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using engine::Vec3;

namespace {

// A head at the origin facing +z and a target straight to its right.
class LookAtControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.start([this](engine::Scene& s) {
            control = &s.createObject("Mother").addComponent<kit::LookAtControl>();
            control->head = &s.createObject("Head", &control->object());
            control->target = &s.createObject("Boy");
            control->target->setPosition({5.0f, 0.0f, 0.0f});
            control->turnSpeed = 90.0f;
        });
    }
    // The target lies along +x, so this angle runs from 90 at the start down to 0 when the head
    // faces it.
    float degreesOff() const {
        return engine::angleBetween(control->head->rotation(),
                                    engine::lookRotation(Vec3(1.0f, 0.0f, 0.0f)));
    }

    TestWorld world;
    kit::LookAtControl* control = nullptr;
};

TEST_F(LookAtControlTest, theHeadTurnsToTheTargetAtItsSpeedOnlyWhileActive) {
    world.advance(1.0);
    EXPECT_NEAR(degreesOff(), 90.0f, 0.01f);
    control->active = true;
    world.advance(0.5);
    EXPECT_NEAR(degreesOff(), 45.0f, 1.0f);
    // 0.6 s are enough for 54 degrees where only 45 are left, so the head has to stop on the
    // target and not swing past it.
    world.advance(0.6);
    EXPECT_NEAR(degreesOff(), 0.0f, 0.01f);
}

} // namespace
