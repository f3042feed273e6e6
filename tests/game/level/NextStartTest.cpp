/*
 * Runs a house level twice on one settings store: first from prepared keys, ended in one of four
 * ways, then again through a scene reload. The second start sees only what the first run left in
 * the store, so the checks on the skip panel and the player's place show which flow keys were
 * written or reset. Each table row pairs a store and an ending with the expected second start.
 */
#include "game/level/GameControll.h"
#include "game/support/HouseLevel.h"
#include "kit/PlayerController.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// What the player did before the run ended.
enum class LastRun { LeftAtOnce, SkippedTheIntro, WatchedTheIntro, Paused };

struct NextStartCase {
    const char* name;
    // The store the run began with.
    std::vector<std::pair<const char*, int>> keys;
    LastRun lastRun;
    // Whether the skip panel is up after the reload, which is how the test tells that the intro is
    // playing again.
    bool introAgain;
    engine::Vec3 placed;
};

// A house that plays its intro on a first run, started once from a store and
// then again from what that run left in it.
class NextStart : public HouseTest, public ::testing::WithParamInterface<NextStartCase> {};

TEST_P(NextStart, goesWhereTheLastRunLeftTheFlowKeys) {
    const NextStartCase c = GetParam();
    // The keys go in before the house is started, so the first run already begins from them.
    for (const auto& [key, value] : c.keys)
        world.settings().setInt(key, value);
    startHouse({}, [](HouseLevel& level) { level.control->introOnFirstRun = true; });
    // Half a second in, a first run is still inside its intro, so Skip cuts it short and
    // LeftAtOnce abandons it there.
    world.advance(0.5);
    switch (c.lastRun) {
    case LastRun::LeftAtOnce:
        break;
    case LastRun::SkippedTheIntro:
        house.control->Skip();
        break;
    case LastRun::WatchedTheIntro:
        // Together with the half second above, 11.5 seconds take the intro past its end.
        world.advance(11.0);
        break;
    case LastRun::Paused:
        // Pause puts "try" back to 0, so a run that began in a chore starts next time at the spawn
        // position and not at chore place 2.
        house.control->Pause();
        break;
    }

    // The reload builds the level anew and refreshes the pointers in house, so the checks below
    // look at the second run's objects.
    world.engine().scenes().reload();
    world.frames(2);
    EXPECT_EQ(house.skipPannel->activeSelf(), c.introAgain);
    EXPECT_TRUE(placedAt(c.placed));
    EXPECT_FALSE(house.player->locked);
}

const std::vector<std::pair<const char*, int>> kFreshStore{};
// The level completed, the last punishment served a chore or an exercise.
const std::vector<std::pair<const char*, int>> kCompletedAfterAChore{
    {"play", 0}, {"punish", 1}, {"attempt", 1}};
const std::vector<std::pair<const char*, int>> kCompletedAfterAnExercise{
    {"play", 0}, {"punish", 0}, {"father_punish", 1}};
// "try" at 1 marks an unfinished punishment, and "punish" at 1 makes it a chore. "attempt" 2 then
// leads to chorePosition(2).
const std::vector<std::pair<const char*, int>> kEndedInAChore{
    {"play", 1}, {"try", 1}, {"punish", 1}, {"attempt", 2}};
// With "punish" at 0 the place comes from "father_punish" instead: 1 leads to exercisePosition(1).
const std::vector<std::pair<const char*, int>> kEndedInAnExercise{
    {"play", 1}, {"try", 1}, {"punish", 0}, {"father_punish", 1}};

INSTANTIATE_TEST_SUITE_P(
    FlowKeys, NextStart,
    ::testing::Values(NextStartCase{"FirstRunSkipped", kFreshStore, LastRun::SkippedTheIntro, false,
                                    HouseLevel::spawnPosition()},
                      NextStartCase{"FirstRunWatched", kFreshStore, LastRun::WatchedTheIntro, false,
                                    HouseLevel::spawnPosition()},
                      NextStartCase{"FirstRunLeftDuringTheIntro", kFreshStore, LastRun::LeftAtOnce,
                                    true, HouseLevel::spawnPosition()},
                      NextStartCase{"SkippedAfterAServedChore", kCompletedAfterAChore,
                                    LastRun::SkippedTheIntro, false, HouseLevel::spawnPosition()},
                      NextStartCase{"SkippedAfterAServedExercise", kCompletedAfterAnExercise,
                                    LastRun::SkippedTheIntro, false, HouseLevel::spawnPosition()},
                      NextStartCase{"EndedInAChore", kEndedInAChore, LastRun::LeftAtOnce, false,
                                    HouseLevel::chorePosition(2)},
                      NextStartCase{"EndedInAnExercise", kEndedInAnExercise, LastRun::LeftAtOnce,
                                    false, HouseLevel::exercisePosition(1)},
                      NextStartCase{"PausedAfterEndingInAChore", kEndedInAChore, LastRun::Paused,
                                    false, HouseLevel::spawnPosition()}),
    [](const ::testing::TestParamInfo<NextStartCase>& test) { return test.param.name; });

} // namespace
