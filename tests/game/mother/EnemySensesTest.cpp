/*
 * Tests what the mother notices in a single frame. Each case builds the scene, sets the player's
 * state or her limits, runs one frame and then reads seePlayer for sight and lastSawPoint for
 * hearing. The settings must come between startWith() and that frame, because it is the frame that
 * evaluates them. A last point still at zero stands for nothing heard, so the cases that expect
 * hearing keep the player away from the origin.
 */
#include "engine/navigation/NavAgent.h"
#include "game/mother/MotherTest.h"
#include "kit/HidingPlace.h"
#include "kit/PlayerController.h"
#include "support/CaseName.h"

using engine::Vec2;
using engine::Vec3;

namespace {

class MotherSenses : public MotherTest {
protected:
    // Starts with the player `offset` from the mother's pivot.
    void startWithPlayerAt(Vec3 offset) {
        // The offset is added to wherever the scene puts her, so callers think in distances from
        // her and not in room coordinates.
        startWith([offset](MotherScene& m) { m.playerStart = m.motherStart + offset; });
    }
    bool seen() const { return mother.enemy->seePlayer; }
    // Compares the squared length, so 1e-10 here means a point at least 1e-5 from zero.
    bool heard() { return glm::dot(lastSawPoint(), lastSawPoint()) >= 1e-10f; }
};

struct ConeCase {
    const char* name;
    Vec3 direction;
    bool seen;
};

class MotherCone : public MotherSenses, public ::testing::WithParamInterface<ConeCase> {};

// The cone is (45, 90) degrees: a blind spot ahead, both limits inclusive.
// She stands still with her head level with his feet, so the angles are exact.
TEST_P(MotherCone, seesThePlayerBetweenTheConeLimitsInclusive) {
    startWith([](MotherScene& m) {
        // Normalising first puts him 5 away in every case, leaving the angle as the sole
        // difference.
        m.playerStart = glm::normalize(GetParam().direction) * 5.0f;
        m.headHeight = 0.0f;
    });
    // With her agent off she cannot walk or turn before the angle is measured.
    mother.agent->setEnabled(false);
    mother.enemy->enemyFOV = Vec2(45.0f, 90.0f);
    world.frames(1);
    EXPECT_EQ(seen(), GetParam().seen);
}

// She faces +z, so the directions lie at 0, 45, about 63, 90 and 135 degrees from her view; the
// middle three fall within the cone.
INSTANTIATE_TEST_SUITE_P(FromDeadAheadToBehind, MotherCone,
                         ::testing::Values(ConeCase{"deadAhead", {0.0f, 0.0f, 1.0f}, false},
                                           ConeCase{"atTheInnerLimit", {1.0f, 0.0f, 1.0f}, true},
                                           ConeCase{"between", {2.0f, 0.0f, 1.0f}, true},
                                           ConeCase{"atTheOuterLimit", {1.0f, 0.0f, 0.0f}, true},
                                           ConeCase{
                                               "beyondTheOuterLimit", {1.0f, 0.0f, -1.0f}, false}),
                         CaseName());

TEST_F(MotherSenses, seesAPlayerInFullViewWithinSightRange) {
    startWith();
    world.frames(1);
    EXPECT_TRUE(seen());
}

TEST_F(MotherSenses, doesNotSeeThroughAWall) {
    startWith([](MotherScene& m) { m.walls.push_back({{0.0f, 1.0f, 5.0f}, {4.0f, 2.0f, 0.2f}}); });
    world.frames(1);
    EXPECT_FALSE(seen());
}

TEST_F(MotherSenses, doesNotSeeBeyondSightRange) {
    startWith([](MotherScene& m) { m.playerStart.z = 14.0f; });
    // He stands at 14 with nothing else changed, so range alone hides him.
    mother.enemy->seeDistance = 13.0f;
    world.frames(1);
    EXPECT_FALSE(seen());
}

TEST_F(MotherSenses, neitherSeesNorHearsAHidingPlayerInPlainView) {
    startWithPlayerAt({0.0f, 0.0f, 3.0f});
    mother.player->moving = true;
    // Setting the field by itself leaves his body in front of her, so it must be the hiding state
    // that keeps him unnoticed.
    mother.player->hidingPlace = mother.bed;
    world.frames(1);
    EXPECT_FALSE(seen());
    EXPECT_FALSE(heard());
}

struct HearingCase {
    const char* name;
    bool crouching;
    bool moving;
    float fractionOfRadius;
    bool heard;
};

constexpr float kCloseDistance = MotherScene::kCloseDistance;

class MotherHearing : public MotherSenses, public ::testing::WithParamInterface<HearingCase> {};

// Behind her, out of sight: only hearing can notice him.
TEST_P(MotherHearing, hearsAMovingPlayerWithinRadiusHalvedWhileHeCrouches) {
    const HearingCase& c = GetParam();
    // The negative z puts him behind her, and the fraction scales with her hearing radius, so the
    // cases hold if that radius changes.
    startWithPlayerAt({0.0f, 0.0f, -c.fractionOfRadius * kCloseDistance});
    mother.player->crouching = c.crouching;
    mother.player->moving = c.moving;
    world.frames(1);
    EXPECT_EQ(heard(), c.heard);
    EXPECT_FALSE(seen());
}

// Crouching halves the radius: 0.4 is within 0.5 and heard, 0.6 is not. Standing, the same 0.6 is
// heard and 1.1 is out of reach. Without movement he goes unheard even at 0.4.
INSTANTIATE_TEST_SUITE_P(
    CrouchAndMovement, MotherHearing,
    ::testing::Values(HearingCase{"crouchingWithinHalf", true, true, 0.4f, true},
                      HearingCase{"crouchingBeyondHalf", true, true, 0.6f, false},
                      HearingCase{"standingBeyondHalf", false, true, 0.6f, true},
                      HearingCase{"standingBeyondRadius", false, true, 1.1f, false},
                      HearingCase{"standingStill", false, false, 0.4f, false},
                      HearingCase{"crouchingStill", true, false, 0.4f, false}),
    CaseName());

TEST_F(MotherSenses, aHeardPlayerLeavesHisPointOnTheFloorWithoutBeingSeen) {
    startWithPlayerAt({1.0f, 0.0f, -4.0f});
    mother.player->moving = true;
    world.frames(1);
    EXPECT_FALSE(seen());
    // She starts at the origin, so his offset is also his position; the tolerance leaves room for
    // the point being moved onto the mesh.
    EXPECT_NEAR(lastSawPoint().x, 1.0f, 0.1f);
    EXPECT_NEAR(lastSawPoint().z, -4.0f, 0.1f);
}

TEST_F(MotherSenses, doesNotHearAMovingPlayerBehindAWall) {
    startWith([](MotherScene& m) {
        // The wall at z = -2 spans x from -2 to 2, squarely between her and the player at z = -4.
        m.walls.push_back({{0.0f, 1.0f, -2.0f}, {4.0f, 2.0f, 0.2f}});
        m.playerStart = {0.0f, 0.0f, -4.0f};
    });
    mother.player->moving = true;
    world.frames(1);
    EXPECT_FALSE(heard());
}

} // namespace
