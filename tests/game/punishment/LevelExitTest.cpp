/*
 * Checks how a running punishment ends: a chore finished, an exercise completed, or either one
 * skipped. The tests store the keys that choose the punishment, let the level run, call its
 * operations, then read the stored counters, the interstitial requests and the starts of the house
 * scene. Between such a call and the scene change the level goes on running, so several tests call
 * again in that gap and expect the visit to count once.
 */
#include "engine/audio/AudioSource.h"
#include "engine/reflection/Operations.h"
#include "game/punishment/LevelManager.h"
#include "game/punishment/PunishmentRoom.h"
#include "support/CaseName.h"

#include <vector>

namespace {

// A chore or an exercise set up and running.
class LevelExit : public PunishmentTest {
protected:
    // Advances 2.5 seconds because the cover and the hiding of the house mother are still pending
    // when startLevel returns; both are over by then.
    void startChore(int chore) {
        startLevel({{"punish", 1}, {"attempt", chore}});
        world.advance(2.5);
    }
    void startExercise(int index) {
        startLevel({{"punish", 0}, {"father_punish", index}});
        world.advance(1.5);
    }
};

TEST_F(LevelExit, aFinishedChorePlaysItsSoundCoversAndReturnsWithTheNextAttempt) {
    startChore(1);
    room.level->Finish_work();
    EXPECT_TRUE(room.choreDone->isPlaying());
    EXPECT_FALSE(room.choreVoices[1]->activeSelf());

    // The clip is 5 seconds long, so the silence found at 2.35 seconds means the level stopped the
    // sound, not that the clip ran out.
    world.advance(2.25);
    EXPECT_TRUE(room.choreDone->isPlaying());
    EXPECT_FALSE(room.cover->activeSelf());
    world.advance(0.1);
    EXPECT_FALSE(room.choreDone->isPlaying());
    EXPECT_TRUE(room.cover->activeSelf());
    EXPECT_FALSE(room.washPanel->activeSelf());
    EXPECT_EQ(interstitials(), 0);

    world.advance(1.0);
    EXPECT_EQ(interstitials(), 2);
    EXPECT_EQ(stored("attempt"), 2);
    EXPECT_EQ(stored("play"), 1);
    EXPECT_EQ(stored("try"), 0);
    EXPECT_TRUE(inHouse());
}

TEST_F(LevelExit, aCompletedExerciseRaisesItsCounterAtOnceAndReturnsTwoSecondsLater) {
    startExercise(0);
    room.level->startSequence("FatherM_Complete");
    // Read before any time passes: the call itself stores the counter, and only the return waits.
    // The same read after the return shows that it is not raised a second time.
    EXPECT_EQ(stored("father_punish"), 1);
    EXPECT_TRUE(room.exerciseDone->isPlaying());

    world.advance(1.05);
    EXPECT_FALSE(room.pushupPanel->activeSelf());
    EXPECT_TRUE(room.cover->activeSelf());
    EXPECT_FALSE(inHouse());

    world.advance(1.0);
    EXPECT_TRUE(inHouse());
    EXPECT_EQ(stored("father_punish"), 1);
    EXPECT_EQ(stored("play"), 1);
    EXPECT_EQ(stored("try"), 0);
    EXPECT_EQ(interstitials(), 1);
}

// Both counters start at 1, so the one that reads 2 afterwards is the one the skip raised. A
// punish of 2 raises neither, yet still returns to the house.
struct SkipCase {
    int punish;
    int attemptAfter;
    int fatherPunishAfter;
};

class Skip : public PunishmentTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(Skip, countsThePunishmentOfTheParentAndReturnsAtOnce) {
    const SkipCase c = GetParam();
    startLevel({{"punish", c.punish}, {"attempt", 1}, {"father_punish", 1}, {"play", 0}});
    world.frames(1);
    room.level->Skip();
    EXPECT_EQ(stored("attempt"), c.attemptAfter);
    EXPECT_EQ(stored("father_punish"), c.fatherPunishAfter);
    EXPECT_EQ(stored("play"), 1);
    EXPECT_EQ(stored("try"), 0);
    EXPECT_EQ(interstitials(), 1);
    world.frames(1);
    EXPECT_TRUE(inHouse());
}

INSTANTIATE_TEST_SUITE_P(ByPunish, Skip,
                         ::testing::Values(SkipCase{1, 2, 1}, SkipCase{0, 1, 2}, SkipCase{2, 1, 1}),
                         [](const auto& c) { return "punish" + numberName(c.param.punish); });

// An operation of the level called `times` over in one frame.
struct Calls {
    const char* operation;
    int times;
};

struct OneVisitCase {
    const char* name;
    int punish;
    int fatherPunish;
    std::vector<Calls> calls;
    int attemptAfter;
    int fatherPunishAfter;
};

class OneVisit : public PunishmentTest, public ::testing::WithParamInterface<OneVisitCase> {};

TEST_P(OneVisit, servesOnePunishmentHoweverManyWaysOutArriveBeforeTheSceneChanges) {
    const OneVisitCase c = GetParam();
    startLevel({{"punish", c.punish}, {"attempt", 1}, {"father_punish", c.fatherPunish}});
    world.advance(2.5);
    // Operations go by name, and a false result ends the test, so a name that cannot be called
    // does not pass for a call without effect.
    for (const Calls& call : c.calls)
        for (int time = 0; time < call.times; ++time)
            ASSERT_TRUE(engine::Operations::call(*room.level, call.operation));
    // Longer than either ending takes, so a second return or a second count would have shown by
    // now.
    world.advance(4.0);
    EXPECT_EQ(houseStarts, 1);
    EXPECT_EQ(stored("attempt"), c.attemptAfter);
    EXPECT_EQ(stored("father_punish"), c.fatherPunishAfter);
}

// Push-ups complete at the 20th call and laps at the 16th, so 21 and 17 calls go one past
// completion.
INSTANTIATE_TEST_SUITE_P(
    WaysOut, OneVisit,
    ::testing::Values(
        OneVisitCase{"TwoSkipsOfAChore", 1, 0, {{"Skip", 2}}, 2, 0},
        OneVisitCase{"TwoFinishingsSkippingInOneFrame", 1, 0, {{"Finish_work", 2}}, 2, 0},
        OneVisitCase{"TwoSkipsOfAnExercise", 0, 1, {{"Skip", 2}}, 1, 2},
        OneVisitCase{
            "SkipWhileThePushUpsComplete", 0, 0, {{"PushUp_Mission", 20}, {"Skip", 1}}, 1, 1},
        OneVisitCase{"PushUpsPastTheBar", 0, 0, {{"PushUp_Mission", 21}}, 1, 1},
        OneVisitCase{"LapsPastTheBar", 0, 1, {{"LapMission", 17}}, 1, 2}),
    [](const ::testing::TestParamInfo<OneVisitCase>& test) { return test.param.name; });

TEST_F(LevelExit, aSecondFinishingStartedLaterIsEndedByTheFirstSceneLoad) {
    startChore(2);
    room.level->Finish_work();
    world.advance(1.0);
    room.level->Finish_work();
    // This is 3.5 seconds after the first finishing and 2.5 after the second. The last 2 seconds
    // run past the moment the second would have loaded the house by itself.
    world.advance(2.5);
    EXPECT_TRUE(inHouse());
    EXPECT_EQ(stored("attempt"), 3);
    world.advance(2.0);
    EXPECT_EQ(houseStarts, 1);
}

} // namespace
