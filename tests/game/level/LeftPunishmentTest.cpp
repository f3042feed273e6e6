/*
 * Checks how the house level's start settles a punishment still owed from the run before. Each
 * case seeds the stored counters, starts the level with settling switched on or off, and compares
 * the placement and the counters. Settled values are read from the settings file, so they must
 * have been committed and not merely set.
 */
#include "engine/settings/Settings.h"
#include "game/level/GameControll.h"
#include "game/support/HouseLevel.h"
#include "support/CaseName.h"

namespace {

struct LeftCase {
    const char* name;
    // 1 adds one to attempt, 2 adds one to father_punish, and 0 adds nothing.
    int owed;
    int tryFlag;
    int punish;
    int attempt;
    int fatherPunish;
    int attemptAfter;
    int fatherPunishAfter;
    // Follows the counts as they were before settling: a chore left with attempt 0 is placed at
    // chorePosition(0), though attempt is 1 afterwards.
    engine::Vec3 placed;
};

// The house level after a run that a catch sent towards a punishment and
// that ended before the punishment level counted it.
class LeftPunishment : public HouseTest, public ::testing::WithParamInterface<LeftCase> {
protected:
    void startAfter(const LeftCase& c, bool settles) {
        startHouse(
            {{"play", 1},
             {"PunishmentOwed", c.owed},
             {"try", c.tryFlag},
             {"punish", c.punish},
             {"attempt", c.attempt},
             {"father_punish", c.fatherPunish}},
            [settles](HouseLevel& level) { level.control->settlesLeftPunishment = settles; });
        // Two frames cover both the placement and the settling, which come after the start.
        world.frames(2);
    }
    engine::Settings committed() const {
        return engine::Settings(world.dataDir() / engine::Settings::kFileName);
    }
};

TEST_P(LeftPunishment, countsAsServedOnceAtTheNextStartAndKeepsThePlacement) {
    const LeftCase c = GetParam();
    startAfter(c, true);
    EXPECT_TRUE(placedAt(c.placed));
    EXPECT_EQ(committed().getInt("attempt"), c.attemptAfter);
    EXPECT_EQ(committed().getInt("father_punish"), c.fatherPunishAfter);
    EXPECT_EQ(committed().getInt("PunishmentOwed"), 0);
    if (c.owed != 0) EXPECT_EQ(committed().getInt("try"), 0) << "nothing under way any more";

    // A restart goes through the same start again. The debt is already 0, so the counters must not
    // rise a second time.
    house.control->Rerstart();
    world.frames(2);
    EXPECT_EQ(world.settings().getInt("attempt"), c.attemptAfter) << "counted once only";
    EXPECT_EQ(world.settings().getInt("father_punish"), c.fatherPunishAfter);
}

TEST_P(LeftPunishment, staysOwedInALevelThatDoesNotSettleIt) {
    const LeftCase c = GetParam();
    startAfter(c, false);
    EXPECT_EQ(world.settings().getInt("attempt"), c.attempt);
    EXPECT_EQ(world.settings().getInt("father_punish"), c.fatherPunish);
    EXPECT_EQ(world.settings().getInt("PunishmentOwed"), c.owed);
}

// The try flag decides the placement: with try 0 the boy stands at the spawn point even when
// punish is 1, while the debt is still counted, as in attempt 2 becoming 3.
INSTANTIATE_TEST_SUITE_P(
    Runs, LeftPunishment,
    ::testing::Values(
        LeftCase{"ClosedDuringTheChore", 1, 1, 1, 0, 0, 1, 0, HouseLevel::chorePosition(0)},
        LeftCase{"ClosedDuringTheLaps", 2, 1, 0, 0, 1, 0, 2, HouseLevel::exercisePosition(1)},
        LeftCase{"ClosedBeforeTheLastChore", 1, 0, 1, 2, 0, 3, 0, HouseLevel::spawnPosition()},
        LeftCase{"PausedThenLeftForTheMenu", 2, 0, 0, 1, 0, 1, 1, HouseLevel::spawnPosition()},
        LeftCase{"NothingOwed", 0, 1, 1, 1, 0, 1, 0, HouseLevel::chorePosition(1)}),
    CaseName());

// A catch in the first moment of a level owes a punishment of its own run.
TEST_F(HouseTest, aCatchBeforeThePlacementStaysOwed) {
    startHouse({{"play", 1}},
               [](HouseLevel& level) { level.control->settlesLeftPunishment = true; });
    // Comes before the first frame, so the settling that follows must tell this new debt from an
    // old one and leave attempt at 0.
    house.control->PunishmentMisssion();
    world.frames(2);
    EXPECT_EQ(world.settings().getInt("PunishmentOwed"), 1);
    EXPECT_EQ(world.settings().getInt("attempt"), 0);
}

} // namespace
