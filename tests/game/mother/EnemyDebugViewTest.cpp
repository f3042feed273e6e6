/*
 * Checks the lines the mother draws for debugging: that their colour follows her state, that they
 * reach as far as she sees, and that her path and a noise she heard are shown. Each test starts a
 * scene, lets three frames settle her state, collects the lines in a DebugShapes and then filters
 * them by colour.
 */
#include "engine/object/DebugShapes.h"
#include "engine/object/Scene.h"
#include "game/mother/MotherTest.h"
#include "support/CaseName.h"

#include <algorithm>

using engine::Color;
using engine::DebugShapes;
using engine::Vec3;

namespace {

// Lines are matched by exact colour, so these values must equal the ones drawDebug uses, down to
// the last digit.
constexpr Color kPatrol{0.2f, 0.9f, 0.3f, 1.0f};
constexpr Color kChase{1.0f, 0.15f, 0.1f, 1.0f};
constexpr Color kSearch{1.0f, 0.6f, 0.1f, 1.0f};
constexpr Color kPath{1.0f, 1.0f, 1.0f, 1.0f};

int linesOf(const DebugShapes& shapes, const Color& color) {
    return static_cast<int>(std::count_if(shapes.lines().begin(), shapes.lines().end(),
                                          [&](const auto& line) { return line.color == color; }));
}

// The colour that must appear and the one that must not, for a given place of the player.
struct StateCase {
    const char* name;
    Vec3 playerStart;
    Color shown;
    Color notShown;
};

class EnemyDebugView : public MotherTest, public ::testing::WithParamInterface<StateCase> {};

// Her cone and rings take the colour of what she is doing.
TEST_P(EnemyDebugView, DrawsHerSensesInTheColourOfHerState) {
    startWith([](MotherScene& m) {
        m.playerStart = GetParam().playerStart;
        m.wayPoints = {{-8.0f, 0.0f, -8.0f}};
    });
    world.frames(3);
    DebugShapes shapes;
    enemy().drawDebug(shapes);
    EXPECT_GT(linesOf(shapes, GetParam().shown), 0);
    EXPECT_EQ(linesOf(shapes, GetParam().notShown), 0);
    float reach = 0.0f;
    // The farthest start of a line in her colour, measured from her head, has to lie at her seeing
    // distance. Only the starting ends are looked at.
    for (const auto& line : shapes.lines())
        if (line.color == GetParam().shown)
            reach = std::max(reach, glm::distance(line.from, mother.head->position()));
    EXPECT_NEAR(reach, enemy().seeDistance, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    States, EnemyDebugView,
    ::testing::Values(StateCase{"patrolWithHimBehind", {0.0f, 0.0f, -12.0f}, kPatrol, kChase},
                      StateCase{"chaseWithHimAhead", {0.0f, 0.0f, 10.0f}, kChase, kPatrol}),
    CaseName());

TEST_F(MotherTest, DebugViewShowsHerPathAndTheNoiseSheWalksTo) {
    // He stands behind her, so that seeing him doesn't replace the walk to the noise with a chase.
    startWith([](MotherScene& m) { m.playerStart = {0.0f, 0.0f, -12.0f}; });
    const Vec3 noise{9.0f, 0.0f, 9.0f};
    enemy().CallEnemy(noise);
    world.frames(3);
    DebugShapes shapes;
    mother.scene->drawDebug(shapes);
    EXPECT_GT(linesOf(shapes, kPath), 0);
    bool crossAtNoise = false;
    // The middle of a line in the search colour lies at the noise if that line is an arm of a
    // cross centred there. The 0.2 allows for a small offset.
    for (const auto& line : shapes.lines())
        crossAtNoise |=
            line.color == kSearch && glm::distance((line.from + line.to) * 0.5f, noise) < 0.2f;
    EXPECT_TRUE(crossAtNoise);
}

} // namespace
