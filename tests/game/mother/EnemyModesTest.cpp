/*
 * Plays the mother's behaviour over time: chase, blind chase, search, patrol, noises and the check
 * of a hiding place. The fixtures set up a wall to lose the player behind, a player out of sight,
 * or a player who hides after being seen. Each test then alternates between moving the player or
 * calling the enemy and running frames, and reads the outcome from her described fields, animator
 * flags, agent and position. Timers run on across the steps of a test, so the frames spent in
 * helpers count towards her waits.
 */
#include "engine/animation/Animator.h"
#include "engine/math/Rotation.h"
#include "engine/navigation/NavAgent.h"
#include "game/mother/MotherTest.h"
#include "kit/HidingPlace.h"
#include "kit/LookAtControl.h"
#include "kit/PlayerController.h"
#include "support/CaseName.h"

#include <cmath>
#include <set>
#include <vector>

using engine::Vec3;

namespace {

// Leaves height out, so a point on the mesh and one on the floor below it compare as equal: (0, 0,
// 0) and (3, 5, 4) are 5 apart.
float flatDistance(Vec3 a, Vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// Frames until `done` holds, at most `seconds` of them; whether it came.
bool runUntil(TestWorld& world, const std::function<bool()>& done, double seconds) {
    // The world runs 60 frames to the second, so 15.0 seconds allow 900 frames.
    for (int frame = 0; frame < std::lround(seconds * 60.0); ++frame) {
        // Tested before the frame runs, so a condition that already holds costs no time.
        if (done()) return true;
        world.frames(1);
    }
    // The last frame may be the one that brings it about.
    return done();
}

// A wall across the room ahead of her: the player is seen beside it and
// steps behind it, out of her sight.
class MotherChase : public MotherTest {
protected:
    // The wall spans x from -3 to 3 at z = 6. From her start at the origin the line to this point
    // passes z = 6 at x = 3.75, clear of the wall's end.
    static constexpr Vec3 kBesideWall{5.0f, 0.0f, 8.0f};
    static constexpr Vec3 kBehindWall{0.0f, 0.0f, 9.0f};
    static constexpr Vec3 kFurtherBehind{-1.0f, 0.0f, 10.0f};
    // Ahead of her once she has set off round the wall's left end.
    static constexpr Vec3 kLeftOfWall{-5.0f, 0.0f, 8.0f};
    static constexpr Vec3 kFarAway{12.0f, 0.0f, -13.0f};
    // Her sole way point, so the patrol that resumes after a search must choose index 0.
    static constexpr Vec3 kWayPoint{-8.0f, 0.0f, -8.0f};

    void SetUp() override {
        startWith([](MotherScene& m) {
            m.walls.push_back({{0.0f, 1.0f, 6.0f}, {6.0f, 2.0f, 0.2f}});
            m.playerStart = kBesideWall;
            m.wayPoints = {kWayPoint};
        });
    }
    // Rays see a moved body after the next physics step, so two frames.
    void moveBody(Vec3 where = kBehindWall) {
        movePlayerTo(where);
        world.frames(2);
    }
    bool chasing() { return state<bool>("chasePlayer"); }
    bool searching() { return state<bool>("searchPlayer"); }
    int searchState() { return state<int>("searchState"); }
};

TEST_F(MotherChase, aSightingStartsTheChaseAfterHisLivePosition) {
    world.frames(1);
    EXPECT_TRUE(enemy().seePlayer);
    EXPECT_TRUE(chasing());
    EXPECT_EQ(state<int>("wpID"), -1);
    world.advance(1.0);
    // He starts about 9.4 away, so she must have come at least 1.5 nearer within the second.
    EXPECT_LT(flatDistance(motherPosition(), kBesideWall), 9.4f - 1.5f);
}

// The two advances place the end of the blind chase between one and a little over two seconds
// after the loss. The point she keeps is where he is at that end, not where he slipped from view.
TEST_F(MotherChase, afterLosingSightSheFollowsHimBlindAndTakesHisPointWhenLostTimeEnds) {
    world.frames(1);
    moveBody();
    EXPECT_FALSE(enemy().seePlayer);
    EXPECT_TRUE(chasing());
    EXPECT_TRUE(searching());
    world.advance(1.0);
    // He moves while still hidden; a destination that follows him shows she is tracking his
    // position and not the place of the last sighting.
    moveBody(kFurtherBehind);
    EXPECT_LT(flatDistance(mother.agent->destination(), kFurtherBehind), 0.01f);
    EXPECT_TRUE(chasing());
    world.advance(1.0);
    EXPECT_FALSE(chasing());
    EXPECT_LT(flatDistance(lastSawPoint(), kFurtherBehind), 0.1f);
}

TEST_F(MotherChase, theSearchStandsAtTheLastKnownPointThenPatrolResumes) {
    world.frames(1);
    moveBody();
    // moveBody has already used two frames of the wait, so this surely passes its end and
    // lastSawPoint is settled before it is read.
    world.advance(enemy().lostTime);
    const Vec3 lastKnown = lastSawPoint();
    // With him gone from the area, she can arrive at the remembered point without a new sighting
    // starting another chase.
    movePlayerTo(kFarAway);
    ASSERT_TRUE(runUntil(
        world, [&] { return searchState() == 1; }, 15.0));
    EXPECT_LE(flatDistance(motherPosition(), lastKnown), 2.0f);
    EXPECT_TRUE(mother.body->getBool("Patrol"));
    EXPECT_FALSE(mother.model->getBool("iswalking"));
    // The extra 0.1 covers rounding to whole frames at the end of the stand.
    world.advance(enemy().patrolTime + 0.1);
    EXPECT_EQ(searchState(), 0);
    EXPECT_FALSE(searching());
    EXPECT_EQ(state<int>("wpID"), 0);
    EXPECT_TRUE(mother.model->getBool("iswalking"));
    EXPECT_LT(flatDistance(mother.agent->destination(), kWayPoint), 0.01f);
}

TEST_F(MotherChase, aSightingDuringTheBlindChaseCancelsItsWaitAndTheNextLossWaitsInFull) {
    world.frames(1);
    moveBody();
    world.advance(1.0);
    moveBody(kLeftOfWall);
    // Without this second sighting the waits below would prove nothing.
    ASSERT_TRUE(enemy().seePlayer);
    moveBody();
    // Had the first wait run on, it would be over by now, since 1.0 plus lostTime - 0.2 exceeds
    // lostTime. The new wait still has a little left, and the 0.4 below carries it past its end.
    world.advance(enemy().lostTime - 0.2);
    EXPECT_TRUE(chasing());
    world.advance(0.4);
    EXPECT_FALSE(chasing());
}

TEST_F(MotherChase, aNoiseIsIgnoredWhileSheSeesThePlayer) {
    world.frames(1);
    enemy().CallEnemy({-5.0f, 0.0f, -5.0f});
    // A zero point means that the noise was not stored.
    EXPECT_LT(glm::length(lastSawPoint()), 1e-5f);
}

// She stands with no way point to go to and the player far out of sight.
class MotherAlone : public MotherTest {
protected:
    void startAlone(std::vector<Vec3> wayPoints = {}) {
        startWith([&](MotherScene& m) {
            m.playerStart = {0.0f, 0.0f, 14.0f};
            m.wayPoints = std::move(wayPoints);
        });
        // The player is 14 away and her sight reaches 5. A test that wants a sighting raises
        // seeDistance later.
        enemy().seeDistance = 5.0f;
    }
    bool walking() const { return mother.model->getBool("iswalking"); }
    // Waits for walking to begin before waiting for it to end; otherwise a flag that is still off
    // at the start would pass for a stop.
    bool reachFirstStop() {
        return runUntil(
                   world, [&] { return walking(); }, 1.0) &&
               runUntil(
                   world, [&] { return !walking(); }, 10.0);
    }
    // Within her stopping distance, give or take the mesh's height above the floor.
    bool near(Vec3 wayPoint) const {
        return glm::distance(motherPosition(), wayPoint) <= mother.agent->stoppingDistance + 0.1f;
    }
    bool atWayPoint() {
        // wpID is -1 while no way point is chosen, so it is checked before it serves as an index.
        const int id = state<int>("wpID");
        return id >= 0 && near(mother.wayPoints[id]);
    }
};

TEST_F(MotherAlone, patrolWalksFromWayPointToWayPointAndStandsAtEachForPatrolTime) {
    startAlone({{6.0f, 0.0f, -6.0f}, {-6.0f, 0.0f, -6.0f}});
    int stops = 0;
    int framesStanding = 0;
    bool visited[2] = {false, false};
    for (int frame = 0; frame < 40 * 60; ++frame) {
        const bool wasWalking = walking();
        world.frames(1);
        // A stop is the frame on which walking turns off. That frame is itself counted as standing
        // just below, after the reset.
        if (wasWalking && !walking()) {
            ASSERT_TRUE(atWayPoint()) << "stopped away from a way point at frame " << frame;
            visited[state<int>("wpID")] = true;
            ++stops;
            framesStanding = 0;
        }
        if (!walking()) ++framesStanding;
        // The count is checked as she sets off again, skipping her first departure, which follows
        // no stop. A patrolTime of 2 would need at least 119 frames, one being allowed for
        // rounding.
        if (!wasWalking && walking() && stops > 0) {
            EXPECT_GE(framesStanding, std::lround(enemy().patrolTime * 60.0f) - 1);
        }
    }
    EXPECT_GE(stops, 3);
    EXPECT_TRUE(visited[0] && visited[1]);
}

TEST_F(MotherAlone, herFirstRoundsFollowTheirListThenSheWalksOnAtRandom) {
    startAlone({{6.0f, 0.0f, -6.0f}, {-6.0f, 0.0f, -6.0f}, {6.0f, 0.0f, 6.0f}});
    const auto& points = enemy().wayPoints;
    // The head is no way point of hers: the entry is passed over.
    enemy().firstWayPoints = {points[2], points[2], mother.head, points[1]};
    std::vector<int> stops;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        const bool wasWalking = walking();
        world.frames(1);
        if (wasWalking && !walking()) stops.push_back(state<int>("wpID"));
    }
    // Guards the iterator arithmetic below and leaves at least three stops after the listed ones.
    ASSERT_GE(stops.size(), 6u);
    EXPECT_EQ(std::vector<int>(stops.begin(), stops.begin() + 3), (std::vector<int>{2, 2, 1}));
    EXPECT_TRUE(world.log.contains("Enemy: firstWayPoints entry 2 is not one of her wayPoints"));
    const std::set<int> later(stops.begin() + 3, stops.end());
    EXPECT_GE(later.size(), 2u) << "her rounds go on at random";
}

TEST_F(MotherAlone, withOneWayPointSheStandsThereForGoodWhileWalkingTogglesOffAndOn) {
    startAlone({{3.0f, 0.0f, 3.0f}});
    ASSERT_TRUE(reachFirstStop());
    int turnsBackOn = 0;
    for (int frame = 0; frame < 10 * 60; ++frame) {
        const bool wasWalking = walking();
        world.frames(1);
        if (!wasWalking && walking()) ++turnsBackOn;
        // Checked on every frame, so the walking flag may turn on but she may not leave the point.
        ASSERT_TRUE(near(mother.wayPoints[0]));
    }
    EXPECT_GE(turnsBackOn, 3);
}

TEST_F(MotherAlone, aSightingDuringAStopCancelsItAndWalkingStaysOff) {
    startAlone({{0.0f, 0.0f, 3.0f}});
    ASSERT_TRUE(reachFirstStop());
    ASSERT_TRUE(atWayPoint());
    // Raised once she stands at the stop: the player at z = 14 now comes within range, which would
    // have ended the walk there too early.
    enemy().seeDistance = 15.0f;
    world.frames(1);
    ASSERT_TRUE(enemy().seePlayer);
    // Had the stop's wait survived the sighting, it would have ended by now and turned walking
    // back on.
    world.advance(enemy().patrolTime + 0.5);
    EXPECT_FALSE(walking());
    EXPECT_EQ(state<int>("wpID"), -1);
}

TEST_F(MotherAlone, aNoiseSendsHerToLookThereAndSheStopsLikeASearch) {
    startAlone();
    const Vec3 noise{-6.0f, 0.0f, -6.0f};
    enemy().CallEnemy(noise);
    ASSERT_TRUE(runUntil(
        world, [&] { return state<int>("searchState") == 1; }, 10.0));
    EXPECT_LE(flatDistance(motherPosition(), noise), 2.0f);
    EXPECT_TRUE(mother.body->getBool("Patrol"));
    world.advance(enemy().patrolTime + 0.1);
    EXPECT_EQ(state<int>("searchState"), 0);
}

struct SnapCase {
    float height;
    bool snappedAtOnce;
    bool snappedBySearch;
};

class MotherNoiseSnap : public MotherAlone, public ::testing::WithParamInterface<SnapCase> {};

// A reported point is put on the floor within 1.0, the search looks within 1.5.
TEST_P(MotherNoiseSnap, aNoisePointIsPutOnTheFloorWithinReach) {
    startAlone();
    const Vec3 noise{-6.0f, GetParam().height, -6.0f};
    // The mesh lies slightly above the floor, so heights under 0.2 count as being on it; the
    // lowest noise, at 0.5, starts clearly above.
    const auto onFloor = [&] { return lastSawPoint().y < 0.2f; };
    enemy().CallEnemy(noise);
    // Read before any frame runs, so it shows the work of CallEnemy alone.
    EXPECT_EQ(onFloor(), GetParam().snappedAtOnce);
    world.frames(1);
    EXPECT_EQ(onFloor(), GetParam().snappedBySearch);
    EXPECT_NEAR(lastSawPoint().x, noise.x, 0.05f);
}

// The heights fall on either side of both reaches: 0.5 is within 1.0, 1.3 lies between 1.0 and
// 1.5, and 3.0 is beyond both.
INSTANTIATE_TEST_SUITE_P(AboveTheFloor, MotherNoiseSnap,
                         ::testing::Values(SnapCase{0.5f, true, true}, SnapCase{1.3f, false, true},
                                           SnapCase{3.0f, false, false}),
                         [](const auto& c) { return numberName(c.param.height) + "m"; });

// The player is seen a little ahead and slips into the bed while she looks.
class MotherHidingCheck : public MotherTest {
protected:
    void SetUp() override {
        startWith([](MotherScene& m) { m.playerStart = {2.0f, 0.0f, 8.0f}; });
        // She has to see him before he hides; a player who hides unseen is not sought.
        world.frames(1);
        mother.player->EnterHidingPlace(*mother.bed);
    }
    // searchState is 2 while she stands at a hiding place, 1 while she stands at a searched point
    // and 0 once a search is over.
    bool standingAtBed() { return state<int>("searchState") == 2; }
};

TEST_F(MotherHidingCheck, sheGoesToTheStandPointTurnsAsItDoesAndWaitsThere) {
    // Set to a nonzero value first, so the zero read at the end shows that she cleared it.
    mother.body->setFloat("Magnitude", 1.0f);
    ASSERT_TRUE(runUntil(
        world, [&] { return standingAtBed(); }, 10.0));
    EXPECT_LE(flatDistance(motherPosition(), mother.standPoint),
              mother.agent->stoppingDistance + 0.1f);
    EXPECT_FALSE(mother.agent->enabled());
    EXPECT_LT(
        engine::angleBetween(enemy().object().rotation(), yawRotation(MotherScene::kStandYaw)),
        0.01f);
    EXPECT_TRUE(world.log.contains("wait"));
    world.frames(1);
    EXPECT_EQ(mother.body->getFloat("Magnitude"), 0.0f);
}

TEST_F(MotherHidingCheck, aPlayerStillInsideWhenTheWaitEndsIsHandedToTheCatch) {
    ASSERT_TRUE(runUntil(
        world, [&] { return standingAtBed(); }, 10.0));
    world.advance(enemy().wayPointWaitTime + 0.1);
    EXPECT_EQ(state<int>("catchPlayerState"), 4) << "pulled out of the bed";
}

TEST_F(MotherHidingCheck, aPlayerWhoLeftBeforeTheWaitEndsIsNotSoughtAndSheStaysPut) {
    ASSERT_TRUE(runUntil(
        world, [&] { return standingAtBed(); }, 10.0));
    // He leaves halfway through, and the full wait that follows carries the test well past the
    // moment of the check.
    world.advance(enemy().wayPointWaitTime / 2);
    mother.player->LeaveHidingPlace();
    world.advance(enemy().wayPointWaitTime);
    EXPECT_EQ(state<int>("catchPlayerState"), 0);
    EXPECT_TRUE(mother.agent->enabled());
    EXPECT_EQ(describedTarget(enemy(), "playerHidePlace"), nullptr);
    EXPECT_TRUE(standingAtBed());
}

TEST_F(MotherAlone, aPlayerWhoHidesUnseenIsNotSought) {
    startAlone();
    world.frames(1);
    mother.player->EnterHidingPlace(*mother.bed);
    world.advance(3.0);
    EXPECT_EQ(describedTarget(enemy(), "playerHidePlace"), nullptr);
    EXPECT_EQ(state<int>("searchState"), 0);
}

TEST_F(MotherHidingCheck, restartPutsHerBackOnHerFeetWithTheCatchCleared) {
    ASSERT_TRUE(runUntil(
        world, [&] { return standingAtBed(); }, 10.0));
    world.advance(enemy().wayPointWaitTime + 0.1);
    // Switched on by hand, so that finding it off shows the restart did it.
    mother.look->active = true;
    enemy().RestartEnemyStats();
    EXPECT_FALSE(mother.look->active);
    EXPECT_EQ(state<int>("catchPlayerState"), 0);
    EXPECT_TRUE(mother.agent->enabled());
    EXPECT_TRUE(mother.model->getBool("iswalking"));
}

} // namespace
