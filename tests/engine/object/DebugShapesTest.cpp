/*
 * Checks the line segments that DebugShapes produces for a box, a circle and a fan. Each test
 * draws one shape into a fresh object and then measures lines(), using lengths, distances and
 * angles that do not depend on the order in which segments were drawn. Only the circle test looks
 * at order, to see that the last segment ends where the first begins.
 */
#include "engine/object/DebugShapes.h"

#include "engine/math/Rotation.h"
#include "support/CaseName.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using engine::DebugShapes;
using engine::Vec3;

namespace {

constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Sorting puts equal edges next to each other, so a test can compare groups without knowing the
// drawing order.
std::vector<float> sortedLengths(const DebugShapes& shapes) {
    std::vector<float> lengths;
    for (const DebugShapes::Line& line : shapes.lines())
        lengths.push_back(glm::distance(line.from, line.to));
    std::sort(lengths.begin(), lengths.end());
    return lengths;
}

TEST(DebugShapes, ABoxHasTwelveEdgesFourOfEachSideTurnedWithItsFrame) {
    DebugShapes shapes;
    const Vec3 centre{3.0f, 1.0f, -2.0f};
    // The three sides differ, so the sorted lengths fall into blocks of four: 1, 2, then 4.
    shapes.box(centre, engine::lookRotation({0.5f, 0.0f, 0.866f}), {1.0f, 2.0f, 4.0f}, kRed);
    const std::vector<float> lengths = sortedLengths(shapes);
    ASSERT_EQ(lengths.size(), 12u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(lengths[i], 1.0f, 1e-4f);
        EXPECT_NEAR(lengths[4 + i], 2.0f, 1e-4f);
        EXPECT_NEAR(lengths[8 + i], 4.0f, 1e-4f);
    }
    // Each corner lies half a side away along each axis: sqrt(0.5² + 1² + 2²), about 2.29. Turning
    // the box does not change that distance.
    for (const DebugShapes::Line& line : shapes.lines())
        EXPECT_NEAR(glm::distance(line.from, centre), std::sqrt(0.25f + 1.0f + 4.0f), 1e-4f);
}

TEST(DebugShapes, ACircleClosesAtItsRadiusOnTheFloorPlane) {
    DebugShapes shapes;
    const Vec3 centre{1.0f, 0.5f, 1.0f};
    shapes.circle(centre, 2.5f, kRed);
    // Calling front() or back() on an empty vector is undefined, so the test has to stop here if
    // nothing was drawn.
    ASSERT_FALSE(shapes.lines().empty());
    EXPECT_NEAR(glm::distance(shapes.lines().back().to, shapes.lines().front().from), 0.0f, 1e-4f);
    for (const DebugShapes::Line& line : shapes.lines()) {
        EXPECT_NEAR(glm::distance(line.from, centre), 2.5f, 1e-4f);
        EXPECT_FLOAT_EQ(line.from.y, centre.y);
    }
}

struct FanCase {
    const char* name;
    // In degrees to one side of ahead: 60 spans 120 in all, and 180 goes full circle.
    float halfAngle;
};

class DebugFan : public ::testing::TestWithParam<FanCase> {};

// The fan's rim is at its reach and its widest points `halfAngle` off ahead.
TEST_P(DebugFan, ReachesItsRangeAndSpreadsItsHalfAngleEachSide) {
    DebugShapes shapes;
    const Vec3 origin{0.0f, 1.7f, 0.0f};
    // Tilted about 11 degrees down, while the angles below are taken from the level z axis. A fan
    // that kept the tilt could not measure 10 degrees in the narrow case, so the fan has to lie
    // flat.
    const Vec3 ahead{0.0f, -0.2f, 1.0f};
    shapes.fan(origin, ahead, GetParam().halfAngle, 15.0f, kRed);
    ASSERT_GE(shapes.lines().size(), 4u);
    float widest = 0.0f;
    for (const DebugShapes::Line& line : shapes.lines()) {
        // The two sides of the fan touch the origin, so the end that is not the origin is the one
        // to measure.
        const Vec3 rim = line.to == origin ? line.from : line.to;
        EXPECT_NEAR(glm::distance(rim, origin), 15.0f, 1e-3f);
        const Vec3 out = glm::normalize(rim - origin);
        // Rounding can push out.z just past 1, where acos gives NaN, hence the clamp.
        widest = std::max(widest, glm::degrees(std::acos(std::clamp(out.z, -1.0f, 1.0f))));
    }
    // Near 180 degrees acos magnifies rounding: one float step of 6e-8 away from -1 already reads
    // as 0.02 degrees, which the tolerance has to cover.
    EXPECT_NEAR(widest, GetParam().halfAngle, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(HalfAngles, DebugFan,
                         ::testing::Values(FanCase{"narrow", 10.0f}, FanCase{"herSight", 60.0f},
                                           FanCase{"square", 90.0f}, FanCase{"allRound", 180.0f}),
                         CaseName());

} // namespace
