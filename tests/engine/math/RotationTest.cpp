/*
 * Checks three quaternion functions against values worked out by hand: a look rotation built from
 * a direction, the angle between two rotations, and a turn limited to a number of degrees. Each
 * has a table of cases run through one parameterised test, and two of them have a separate test
 * for a property the table does not show. Rotations are compared without regard to sign, except
 * where the very quaternion returned matters.
 */
#include "engine/math/Rotation.h"

#include "support/CaseName.h"

#include <cmath>
#include <gtest/gtest.h>

using engine::Quat;
using engine::Vec3;

namespace {

// A quaternion holds the cosine and sine of half its angle. This is both for 45 degrees, so it
// describes quarter turns; the next two serve turns of 45 degrees.
constexpr float kHalf = 0.70710678f;
constexpr float kCos22 = 0.92387953f; // cos 22.5 degrees
constexpr float kSin22 = 0.38268343f;

// A quaternion and its negation are one rotation.
void expectSameRotation(const Quat& actual, const Quat& expected) {
    // The dot of two unit quaternions is 1 or -1 when they are the same rotation, so its absolute
    // value is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-6f)
        << "got (w " << actual.w << ", x " << actual.x << ", y " << actual.y << ", z " << actual.z
        << ")";
}

struct LookCase {
    const char* name;
    Vec3 direction;
    Quat expected; // w, x, y, z
};

class LookRotation : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookRotation, turnsForwardOntoTheDirectionWithWorldUp) {
    expectSameRotation(engine::lookRotation(GetParam().direction), GetParam().expected);
}

// Forward is +z. Looking right is 90 degrees about y, hence kHalf in w and y. Positive turns about
// x tip forward down, so looking up has a negative x. Directions need not have unit length, and a
// zero direction gives the identity.
INSTANTIATE_TEST_SUITE_P(
    HandWorked, LookRotation,
    ::testing::Values(LookCase{"forward", {0, 0, 1}, {1, 0, 0, 0}},
                      LookCase{"forwardLongVector", {0, 0, 5}, {1, 0, 0, 0}},
                      LookCase{"right", {1, 0, 0}, {kHalf, 0, kHalf, 0}},
                      LookCase{"left", {-1, 0, 0}, {kHalf, 0, -kHalf, 0}},
                      LookCase{"back", {0, 0, -1}, {0, 0, 1, 0}},
                      LookCase{"diagonalRight", {1, 0, 1}, {kCos22, 0, kSin22, 0}},
                      LookCase{"upAndForward", {0, 1, 1}, {kCos22, -kSin22, 0, 0}},
                      LookCase{"straightUp", {0, 1, 0}, {kHalf, -kHalf, 0, 0}},
                      LookCase{"straightDown", {0, -2, 0}, {kHalf, kHalf, 0, 0}},
                      LookCase{"zero", {0, 0, 0}, {1, 0, 0, 0}}),
    CaseName());

// The right axis must stay horizontal, which means no roll, and the up axis must point upward,
// which rules out the upside-down solution.
TEST(LookRotation, keepsTheSideAxisLevelForAnySlope) {
    const Quat q = engine::lookRotation(Vec3(3.0f, -2.0f, 1.0f));
    EXPECT_NEAR((q * Vec3(1, 0, 0)).y, 0.0f, 1e-6f);
    EXPECT_GT((q * Vec3(0, 1, 0)).y, 0.0f);
    const Vec3 forward = q * Vec3(0, 0, 1);
    const Vec3 expected = glm::normalize(Vec3(3.0f, -2.0f, 1.0f));
    EXPECT_NEAR(glm::distance(forward, expected), 0.0f, 1e-6f);
}

Quat yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0));
}

struct AngleCase {
    const char* name;
    Quat a;
    Quat b;
    float degrees;
};

class AngleBetween : public ::testing::TestWithParam<AngleCase> {};

TEST_P(AngleBetween, isTwiceTheArcCosineOfTheDotInDegrees) {
    EXPECT_NEAR(engine::angleBetween(GetParam().a, GetParam().b), GetParam().degrees, 0.01f);
}

// The dot works on half angles: yaws of -170 and 170 give cos 170, about -0.985, whose absolute
// value belongs to 10 degrees, doubled to 20. A turn of 0.2 degrees gives about 0.9999985, just
// under the threshold, and is still measured.
INSTANTIATE_TEST_SUITE_P(
    HandWorked, AngleBetween,
    ::testing::Values(AngleCase{"same", yaw(30), yaw(30), 0.0f},
                      AngleCase{"quarterTurn", yaw(0), yaw(90), 90.0f},
                      AngleCase{"halfTurn", yaw(0), yaw(180), 180.0f},
                      AngleCase{"negatedQuaternionIsTheSameRotation", yaw(40), -yaw(40), 0.0f},
                      AngleCase{"acrossZeroTakesTheShortWay", yaw(-170), yaw(170), 20.0f},
                      // dot = cos(0.05 deg) > 0.999999: counts as equal
                      AngleCase{"belowTheThreshold", yaw(0), yaw(0.1f), 0.0f},
                      AngleCase{"justAboveTheThreshold", yaw(0), yaw(0.2f), 0.2f}),
    CaseName());

struct TowardsCase {
    const char* name;
    float target;
    float maxDegrees;
    float expectedYaw;
};

class RotateTowards : public ::testing::TestWithParam<TowardsCase> {};

TEST_P(RotateTowards, turnsByAtMostTheGivenDegrees) {
    const Quat result =
        engine::rotateTowards(yaw(0), yaw(GetParam().target), GetParam().maxDegrees);
    expectSameRotation(result, yaw(GetParam().expectedYaw));
}

// The limit caps the turn and never carries it past the target. For -120 the short way is
// negative, so 20 degrees lead to -20.
INSTANTIATE_TEST_SUITE_P(HandWorked, RotateTowards,
                         ::testing::Values(TowardsCase{"partWay", 90, 30, 30},
                                           TowardsCase{"exactlyTheAngle", 90, 90, 90},
                                           TowardsCase{"moreThanNeededStopsAtTarget", 90, 500, 90},
                                           TowardsCase{"noTurn", 90, 0, 0},
                                           TowardsCase{"shortWayRound", -120, 20, -20},
                                           TowardsCase{"alreadyThere", 0, 10, 0}),
                         CaseName());

// An angle of 0.05 degrees counts as zero. The target is negated and compared component by
// component, so returning the start or the positive form would fail.
TEST(RotateTowards, returnsTheTargetItselfWhenTheAngleIsZero) {
    const Quat target = -yaw(0.05f);
    const Quat result = engine::rotateTowards(yaw(0), target, 1.0f);
    EXPECT_EQ(result, target);
}

} // namespace
