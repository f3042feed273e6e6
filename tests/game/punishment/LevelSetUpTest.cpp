/*
 * Checks what the level shows and stores while it sets up a punishment. The stored "punish"
 * selects a chore (1) or an exercise (0), and "attempt" or "father_punish" gives the index within
 * that kind. Each test starts the level with such keys; those for valid indices look once while
 * the cover is up and again after it has lifted. The remaining ones feed values outside the ranges
 * and expect the panels to stay hidden.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/punishment/LevelManager.h"
#include "game/punishment/PunishmentRoom.h"
#include "kit/PlayerController.h"
#include "support/CaseName.h"

#include <array>
#include <fmt/format.h>

namespace {

// The height differs by chore: the first two expect 1.0 and the last 2.5, so a height left over
// from another chore would be noticed.
struct ChoreCase {
    int chore;
    float standingHeight;
};

class ChoreSetUp : public PunishmentTest, public ::testing::WithParamInterface<ChoreCase> {};

TEST_P(ChoreSetUp, placesThePlayerAndShowsTheChoresObjectsAfterTheCover) {
    const ChoreCase c = GetParam();
    // Stored as 1 beforehand so that the 0 read after the start proves that the chore's set up
    // resets the chosen tool.
    world.settings().setInt("Cleaner", 1);
    startLevel({{"punish", 1}, {"attempt", c.chore}});
    EXPECT_TRUE(world.log.contains("fatejdfjj"));
    EXPECT_EQ(room.level->temp, c.chore);
    EXPECT_EQ(stored("Cleaner"), 0);
    EXPECT_FLOAT_EQ(room.player->standingHeight, c.standingHeight);
    EXPECT_TRUE(playerAt(PunishmentRoom::choreMarker(c.chore)));
    // No time has passed since the start: the player already stands at the marker, but the cover
    // is up and the chore's objects wait behind it.
    EXPECT_TRUE(room.cover->activeSelf());
    EXPECT_FALSE(room.choreObjects[c.chore]->activeSelf());

    world.advance(1.05);
    EXPECT_FALSE(room.cover->activeSelf());
    EXPECT_TRUE(room.washPanel->activeSelf());
    EXPECT_TRUE(room.playercanvas->activeSelf());
    EXPECT_FLOAT_EQ(musicVolume(), 0.7f);
    EXPECT_TRUE(world.log.contains(std::to_string(c.chore)));
    // Comparing with i == c.chore checks both sides: the chosen entry is shown and the other two
    // stay hidden in all three lists.
    for (int i = 0; i < PunishmentRoom::kChores; ++i) {
        EXPECT_EQ(room.choreObjects[i]->activeSelf(), i == c.chore) << i;
        EXPECT_EQ(room.choreItems[i]->activeSelf(), i == c.chore) << i;
        EXPECT_EQ(room.choreVoices[i]->activeSelf(), i == c.chore) << i;
    }
    EXPECT_FALSE(room.pushupPanel->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(EachChore, ChoreSetUp,
                         ::testing::Values(ChoreCase{0, 1.0f}, ChoreCase{1, 1.0f},
                                           ChoreCase{2, 2.5f}),
                         [](const auto& c) { return "chore" + numberName(c.param.chore); });

TEST_F(PunishmentTest, theHouseMotherIsHiddenOnceTheChoreRuns) {
    startLevel({{"punish", 1}, {"attempt", 0}});
    room.mother->setActive(true);
    // The cover has lifted by 1.05 seconds, but the mother is still there at 1.5 and gone only by
    // 2.1, so hiding her is a later step than showing the chore.
    world.advance(1.5);
    EXPECT_TRUE(room.mother->activeSelf());
    world.advance(0.6);
    EXPECT_FALSE(room.mother->activeSelf());
}

// The laps flag decides which half of the controls is expected. With it the wash button, joystick,
// lap bar and car appear; without it the push-up button and bar do.
struct ExerciseCase {
    int index;
    float standingHeight;
    bool laps;
    const char* pushupText;
};

class ExerciseSetUp : public PunishmentTest, public ::testing::WithParamInterface<ExerciseCase> {};

TEST_P(ExerciseSetUp, showsTheButtonsAndBarsOfTheExercise) {
    const ExerciseCase c = GetParam();
    startLevel({{"punish", 0}, {"father_punish", c.index}});
    EXPECT_FALSE(room.clothButton->activeSelf());
    EXPECT_FALSE(room.broomButton->activeSelf());
    EXPECT_EQ(room.broomButton->getComponent<engine::Image>()->sprite, "BroomSprite");
    EXPECT_FLOAT_EQ(room.player->standingHeight, c.standingHeight);
    EXPECT_FLOAT_EQ(room.player->crouchingHeight, 1.5f);
    EXPECT_TRUE(playerAt(PunishmentRoom::exerciseMarker(c.index)));
    EXPECT_TRUE(room.cover->activeSelf());

    // An exercise lifts its cover within 0.55 seconds, sooner than the 1.05 allowed for a chore.
    world.advance(0.55);
    EXPECT_FALSE(room.cover->activeSelf());
    EXPECT_TRUE(room.pushupPanel->activeSelf());
    EXPECT_TRUE(room.playercanvas->activeSelf());
    EXPECT_FLOAT_EQ(musicVolume(), 0.7f);
    EXPECT_EQ(room.washButton->activeSelf(), c.laps);
    EXPECT_EQ(room.joystick->activeSelf(), c.laps);
    EXPECT_EQ(room.lapBase->activeSelf(), c.laps);
    EXPECT_EQ(room.car->activeSelf(), c.laps);
    EXPECT_EQ(room.pushupButton->activeSelf(), !c.laps);
    EXPECT_EQ(room.pushupBase->activeSelf(), !c.laps);
    // The room fills this label with "authored", so the empty text expected for laps shows that
    // the set up clears it.
    EXPECT_EQ(room.pushupText->text, c.pushupText);
    for (int i = 0; i < PunishmentRoom::kExercises; ++i) {
        EXPECT_EQ(room.exerciseObjects[i]->activeSelf(), i == c.index) << i;
        EXPECT_EQ(room.exerciseVoices[i]->activeSelf(), i == c.index) << i;
    }
    EXPECT_FALSE(room.washPanel->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(EachExercise, ExerciseSetUp,
                         ::testing::Values(ExerciseCase{0, 3.0f, false, "0/20"},
                                           ExerciseCase{1, 3.5f, true, ""}),
                         [](const auto& c) { return "exercise" + numberName(c.param.index); });

// The key names the index that the given punish reads, and error is the full message expected in
// the log.
struct BadIndexCase {
    int punish;
    const char* key;
    int index;
    const char* error;
};

class BadIndex : public PunishmentTest, public ::testing::WithParamInterface<BadIndexCase> {};

TEST_P(BadIndex, endsTheSetUpWithTheErrorAndShowsNothing) {
    const BadIndexCase c = GetParam();
    world.settings().setInt("Cleaner", 1);
    startLevel({{"punish", c.punish}, {c.key, c.index}});
    // Three seconds is past the point where a valid chore or exercise would have shown its panel,
    // so what is still hidden was never due to appear.
    world.advance(3.0);
    EXPECT_EQ(world.log.count(c.error), 1u);
    // A chore resets the tool even when its index turns out to be bad. With a punish of 0 or 2 the
    // stored 1 stays.
    EXPECT_EQ(stored("Cleaner"), c.punish == 1 ? 0 : 1);
    EXPECT_FALSE(room.cover->activeSelf());
    EXPECT_FALSE(room.washPanel->activeSelf());
    EXPECT_FALSE(room.pushupPanel->activeSelf());
    for (engine::SceneObject* objects : room.choreObjects)
        EXPECT_FALSE(objects->activeSelf());
    for (engine::SceneObject* objects : room.exerciseObjects)
        EXPECT_FALSE(objects->activeSelf());

    // The player canvas must come up despite the error, and Skip must still work, or a bad stored
    // value would trap the player in this scene.
    EXPECT_TRUE(room.playercanvas->activeSelf()) << "its Skip button is the way out";
    room.level->Skip();
    world.frames(1);
    EXPECT_TRUE(inHouse());
}

// Both edges are tried: -1 lies below the lists, and 3 chores or 2 exercises make 3 and 2 the
// first indices past their ends.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, BadIndex,
    ::testing::Values(
        BadIndexCase{1, "attempt", 3, "Player or PlayerPosition is null!"},
        BadIndexCase{1, "attempt", -1, "Player or PlayerPosition is null!"},
        BadIndexCase{0, "father_punish", 2, "Player or playerposition_fatherlvl is null!"},
        BadIndexCase{0, "father_punish", -1, "Player or playerposition_fatherlvl is null!"},
        BadIndexCase{2, "attempt", 0,
                     "LevelManager: stored \"punish\" is 2, neither a chore (1) nor an "
                     "exercise (0)"}),
    [](const auto& c) {
        return caseName(
            fmt::format("punish {} {} {}", c.param.punish, c.param.key, numberName(c.param.index)));
    });

TEST_F(PunishmentTest, anotherPunishValueSetsNothingUp) {
    startLevel({{"punish", 2}});
    world.advance(2.0);
    EXPECT_TRUE(world.log.contains("fatejdfjj"));
    EXPECT_FALSE(room.cover->activeSelf());
    EXPECT_FALSE(room.washPanel->activeSelf());
    EXPECT_FALSE(room.pushupPanel->activeSelf());
    // The room creates this button active and an exercise would hide it, so finding it shown means
    // that no exercise set up ran.
    EXPECT_TRUE(room.broomButton->activeSelf());
}

} // namespace
