/*
 * Checks the easing curves as plain functions, then tweens running on an object in a small test
 * world. The world's clock is advanced by hand, so the object's place can be compared with the
 * curve's value at an exact moment. A shared completion counter shows whether a tween reported its
 * end once, too often or not at all.
 */
#include "services/Tween.h"

#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <vector>

using services::Ease;
using services::Tween;

namespace {

struct CurveCase {
    const char* name;
    Ease curve;
    float at;
    float expected;
};

class EasingCurve : public ::testing::TestWithParam<CurveCase> {};

TEST_P(EasingCurve, startsAndEndsExactlyAndRisesSteadilyThroughItsKnownPoint) {
    const CurveCase c = GetParam();
    // Compared exactly, unlike the point between, since a tween has to start and land without a
    // remainder.
    EXPECT_EQ(services::ease(c.curve, 0.0f), 0.0f);
    EXPECT_EQ(services::ease(c.curve, 1.0f), 1.0f);
    EXPECT_NEAR(services::ease(c.curve, c.at), c.expected, 1e-5f);
    float previous = 0.0f;
    for (int i = 1; i <= 100; ++i) {
        const float eased = services::ease(c.curve, static_cast<float>(i) / 100.0f);
        // Equal neighbours are allowed, as a curve may be almost flat near its ends.
        EXPECT_GE(eased, previous) << "at " << i << "/100";
        previous = eased;
    }
}

// The expected values come from the curves' formulas: in-out-quad gives 2 * 0.25 * 0.25 = 0.125 at
// 0.25 and 1 - 0.125 = 0.875 at 0.75, and in-sine gives 1 - cos(45 degrees) = 0.2929 at 0.5.
INSTANTIATE_TEST_SUITE_P(
    AllCurves, EasingCurve,
    ::testing::Values(CurveCase{"linear", Ease::Linear, 0.25f, 0.25f},
                      CurveCase{"inQuad", Ease::InQuad, 0.5f, 0.25f},
                      CurveCase{"outQuad", Ease::OutQuad, 0.5f, 0.75f},
                      CurveCase{"inOutQuadEasingIn", Ease::InOutQuad, 0.25f, 0.125f},
                      CurveCase{"inOutQuadEasingOut", Ease::InOutQuad, 0.75f, 0.875f},
                      CurveCase{"inSine", Ease::InSine, 0.5f, 0.29289322f},
                      CurveCase{"outSine", Ease::OutSine, 0.5f, 0.70710678f},
                      CurveCase{"inOutSine", Ease::InOutSine, 0.25f, 0.14644661f}),
    CaseName());

engine::Quat yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), engine::Vec3(0.0f, 1.0f, 0.0f));
}

// Turns the +z axis and reads its angle about y, from -180 to 180: a yaw of 20 gives (sin 20, 0,
// cos 20), and so 20 again.
float yawOf(const engine::Quat& q) {
    const engine::Vec3 f = q * engine::Vec3(0.0f, 0.0f, 1.0f);
    return glm::degrees(std::atan2(f.x, f.z));
}

class Tweening : public ::testing::Test {
protected:
    void SetUp() override {
        world.start([this](engine::Scene& scene) { box = &scene.createObject("Box"); });
    }
    // Looks through the box's own components, since a running tween is one of them.
    int countTweens() const {
        int count = 0;
        for (const auto& c : box->components())
            if (dynamic_cast<Tween*>(c.get())) ++count;
        return count;
    }

    TestWorld world;
    engine::SceneObject* box = nullptr;
    int completions = 0;
};

TEST_F(Tweening, moveFollowsItsCurveLandsOnTheTargetAndCompletesOnce) {
    Tween::move(*box, {4.0f, 0.0f, 0.0f}, 1.0f, Ease::OutQuad).setOnComplete([this] {
        ++completions;
    });
    world.advance(0.5);
    EXPECT_NEAR(box->position().x, 3.0f, 1e-4f) << "out-quad is three quarters there at half time";
    EXPECT_EQ(completions, 0);
    world.advance(0.5);
    EXPECT_EQ(box->position(), engine::Vec3(4.0f, 0.0f, 0.0f));
    EXPECT_EQ(completions, 1);
    // A further second past the end would show a second completion or a tween left on the object.
    world.advance(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(countTweens(), 0) << "a finished tween takes itself away";
}

class TweenTimeScale : public Tweening, public ::testing::WithParamInterface<bool> {};

TEST_P(TweenTimeScale, aPauseHoldsTheTweenUnlessItRunsOnUnscaledTime) {
    const bool unscaled = GetParam();
    Tween::moveLocal(*box, {0.0f, 2.0f, 0.0f}, 1.0f, Ease::Linear).setIgnoreTimeScale(unscaled);
    world.engine().time().setTimeScale(0.0f);
    world.advance(1.0);
    // With the scale at 0, the unscaled tween uses the whole second and arrives, while the scaled
    // one has not moved and needs the second after the pause.
    EXPECT_FLOAT_EQ(box->localPosition().y, unscaled ? 2.0f : 0.0f);
    world.engine().time().setTimeScale(1.0f);
    world.advance(1.0);
    EXPECT_FLOAT_EQ(box->localPosition().y, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(ScaledAndUnscaled, TweenTimeScale, ::testing::Bool(),
                         [](const auto& c) { return c.param ? "unscaled" : "scaled"; });

TEST_F(Tweening, rotationTurnsTheShortWayAndEndsOnTheTarget) {
    // From -20 to 20 the short way passes 0 at half time; the long way would pass 180.
    box->setLocalRotation(yaw(-20.0f));
    Tween::rotateLocal(*box, yaw(20.0f), 1.0f, Ease::Linear).setOnComplete([this] {
        ++completions;
    });
    world.advance(0.5);
    EXPECT_NEAR(yawOf(box->localRotation()), 0.0f, 0.1f) << "not round the back";
    world.advance(0.5);
    EXPECT_NEAR(yawOf(box->localRotation()), 20.0f, 1e-3f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, moveXLeavesTheOtherAxesToWhateverElseMovesTheObject) {
    Tween::moveX(*box, -50.0f, 1.0f, Ease::InOutSine);
    world.advance(0.5);
    EXPECT_NEAR(box->position().x, -25.0f, 1e-3f);
    // Moves y and z in mid-flight while keeping x; a tween that wrote back the whole position it
    // started from would undo this.
    box->setPosition({box->position().x, 3.0f, 7.0f});
    world.advance(0.5);
    EXPECT_EQ(box->position(), engine::Vec3(-50.0f, 3.0f, 7.0f));
}

TEST_F(Tweening, standsStillWhileHiddenAndDiesWithItsObjectWithoutCompleting) {
    Tween::move(*box, {1.0f, 0.0f, 0.0f}, 1.0f, Ease::Linear).setOnComplete([this] {
        ++completions;
    });
    // Hidden for twice the tween's duration, so a tween that counted hidden time would have moved
    // or completed.
    box->setActive(false);
    world.advance(2.0);
    EXPECT_EQ(box->position().x, 0.0f);
    box->setActive(true);
    world.advance(0.5);
    // Half a second of the one is still to run here. The box must not be touched after this, so
    // the last check reads the counter alone.
    box->destroy();
    world.advance(1.0);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweening, zeroDurationLandsAtTheNextFrame) {
    Tween::move(*box, {0.0f, 0.0f, 5.0f}, 0.0f, Ease::InQuad).setOnComplete([this] {
        ++completions;
    });
    world.frames(1);
    EXPECT_EQ(box->position().z, 5.0f);
    EXPECT_EQ(completions, 1);
}

} // namespace
