/*
 * Drives the punishment level's work meters by calling the level manager directly and reads the
 * result from bars, texts, sounds and stored settings. A fixture writes the settings that choose a
 * chore or an exercise, starts the level and lets time pass before a test acts. "punish" 1 selects
 * the chores, indexed by "attempt"; 0 selects the exercises, indexed by "father_punish". Chore
 * tests watch the wash bar and the finishing sound, exercise tests watch the stored index move on.
 * The last groups cover crouching, the delay before a tool's stroke counts, and the choice of
 * tool.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hand/PlayerDetection.h"
#include "game/punishment/LevelManager.h"
#include "game/punishment/PunishmentRoom.h"
#include "kit/PlayerController.h"
#include "support/CaseName.h"

#include <string>

namespace {

class WorkBars : public PunishmentTest {
protected:
    // The settings have to be in place before the level starts, because they decide which chore it
    // sets up. The 2.5 seconds let the opening pass before a test touches the bar.
    void startChore(int chore) {
        startLevel({{"punish", 1}, {"attempt", chore}});
        world.advance(2.5);
    }
    void startExercise(int index) {
        startLevel({{"punish", 0}, {"father_punish", index}});
        world.advance(1.5);
    }
    // The finishing is recognised by its sound, so a test can tell a bar that is merely full
    // enough from a chore that has really begun to end.
    bool finishing() const { return room.choreDone->isPlaying(); }
};

struct ChoreBarCase {
    int chore;
    // Counts the removal that crosses the mark, so one fewer must leave the chore unfinished.
    int removalsToFinish;
};

class ChoreBar : public WorkBars, public ::testing::WithParamInterface<ChoreBarCase> {};

// The steps are summed in single precision; these counts are what the bar does.
TEST_P(ChoreBar, reachesFourFifthsAtTheRemovalThatFinishesTheChore) {
    const ChoreBarCase c = GetParam();
    startChore(c.chore);
    // Starts at 1 to run one removal short of the goal: chore 2 makes three calls here, still
    // under 0.8, and the fourth call below crosses it.
    for (int removal = 1; removal < c.removalsToFinish; ++removal)
        room.level->Show_WashPercentage();
    EXPECT_LT(room.washBar->fillAmount(), 0.8f);
    EXPECT_FALSE(finishing());
    room.level->Show_WashPercentage();
    EXPECT_GE(room.washBar->fillAmount(), 0.8f);
    EXPECT_TRUE(finishing());
}

// With equal steps, 29 removals to reach 0.8 mean a step between 0.8/29 and 0.8/28, roughly 0.028.
// A small change to a step can therefore shift the count by one.
INSTANTIATE_TEST_SUITE_P(EachChore, ChoreBar,
                         ::testing::Values(ChoreBarCase{0, 29}, ChoreBarCase{1, 8},
                                           ChoreBarCase{2, 4}),
                         [](const auto& c) { return "chore" + numberName(c.param.chore); });

TEST_F(WorkBars, aRemovalDuringTheFinishingStartsItAgain) {
    startChore(2);
    for (int removal = 0; removal < 4; ++removal)
        room.level->Show_WashPercentage();
    world.frames(1);
    // Stopping the sound by hand means that the later check can pass only if the fifth removal
    // started it again.
    room.choreDone->stop();
    room.level->Show_WashPercentage();
    EXPECT_TRUE(finishing());
    EXPECT_FLOAT_EQ(room.washBar->fillAmount(), 1.0f);
}

TEST_F(WorkBars, aChoreIndexOutsideTheStepsLeavesTheBar) {
    startChore(0);
    // Overwrites the index after a valid start, so the level itself is set up normally and just
    // the lookup of the step meets a value beyond chores 0 to 2.
    room.level->temp = 3;
    room.level->Show_WashPercentage();
    EXPECT_FLOAT_EQ(room.washBar->fillAmount(), 0.0f);
}

// Each press adds a twentieth: 19 presses give 0.95 and leave the stored exercise at 0, the
// twentieth gives exactly 1 and moves it to 1. The twenty-first still raises the raw count to 21,
// while the text and the stored index stay put.
TEST_F(WorkBars, theTwentiethPushUpFillsTheBarExactlyAndCompletes) {
    startExercise(0);
    for (int press = 0; press < 19; ++press)
        room.level->PushUp_Mission();
    EXPECT_EQ(room.pushupText->text, "19/20");
    EXPECT_NEAR(room.pushupBar->fillAmount(), 0.95f, 1e-6f);
    EXPECT_EQ(stored("father_punish"), 0);
    EXPECT_TRUE(room.pushupSound->isPlaying());

    room.level->PushUp_Mission();
    EXPECT_EQ(room.pushupText->text, "20/20");
    EXPECT_EQ(room.pushupBar->fillAmount(), 1.0f);
    EXPECT_EQ(stored("father_punish"), 1);

    room.level->PushUp_Mission();
    EXPECT_EQ(room.level->pushup_count, 21);
    EXPECT_EQ(room.pushupText->text, "20/20") << "the shown count stops at its goal";
    EXPECT_EQ(stored("father_punish"), 1) << "the completion starts again, the visit counts once";
}

// A step is worth 0.066, so 15 steps give 0.99 and fall just short. The sixteenth would make
// 1.056, but the bar must read exactly 1.
TEST_F(WorkBars, theSixteenthLapStepCompletes) {
    startExercise(1);
    for (int step = 0; step < 15; ++step)
        room.level->LapMission();
    EXPECT_NEAR(room.lapBar->fillAmount(), 0.99f, 1e-5f);
    EXPECT_EQ(stored("father_punish"), 1);
    room.level->LapMission();
    EXPECT_EQ(room.lapBar->fillAmount(), 1.0f);
    EXPECT_EQ(stored("father_punish"), 2);
}

TEST_F(WorkBars, aLapCheckpointCountsOnceAndTheLapZoneShowsTheMarker) {
    startExercise(1);
    engine::SceneObject& player = room.player->object();
    // The collider and the detection are added here so that moving the player into a zone is
    // noticed and reaches the level's lap bar.
    player.addComponent<engine::CapsuleCollider>();
    player.addComponent<game::PlayerDetection>();
    engine::Scene& scene = player.scene();
    // Builds a trigger box two units wide at the given place. The tag decides how the player's
    // detection treats it; it also serves as the object's name.
    auto zone = [&](const char* tag, engine::Vec3 at) -> engine::SceneObject& {
        engine::SceneObject& object = scene.createObject(tag);
        object.setTag(tag);
        object.setPosition(at);
        auto& box = object.addComponent<engine::BoxCollider>();
        box.size = engine::Vec3(2.0f);
        box.isTrigger = true;
        return object;
    };
    engine::SceneObject& checkpoint = zone("lapcounter", {40.0f, 0.0f, 0.0f});
    zone("lap_true", {50.0f, 0.0f, 0.0f});
    world.frames(2);

    // The player enters and leaves twice. The first entry switches the checkpoint off, so the
    // second adds nothing and the bar stays at 0.066 instead of 0.132.
    for (int pass = 0; pass < 2; ++pass) {
        player.setPosition({40.0f, 0.0f, 0.0f});
        world.frames(3);
        player.setPosition({30.0f, 0.0f, 0.0f});
        world.frames(3);
    }
    EXPECT_FALSE(checkpoint.activeSelf());
    EXPECT_FLOAT_EQ(room.lapBar->fillAmount(), 0.066f);
    EXPECT_FALSE(room.lapDetection->activeSelf());
    player.setPosition({50.0f, 0.0f, 0.0f});
    world.frames(3);
    EXPECT_TRUE(room.lapDetection->activeSelf());
}

struct CrouchCase {
    const char* name;
    int punish;
    int fatherPunish;
    // One when going down counts as a push-up in that case, otherwise zero. It is not two, because
    // standing up again adds none.
    int pushUpsAfterTwoPresses;
};

class CrouchPushUps : public WorkBars, public ::testing::WithParamInterface<CrouchCase> {};

TEST_P(CrouchPushUps, onlyGoingDownCountsAndOnlyWhileTheFirstExerciseIsDue) {
    const CrouchCase c = GetParam();
    startLevel({{"punish", c.punish}, {"attempt", 0}, {"father_punish", c.fatherPunish}});
    world.advance(2.5);
    engine::Input& input = world.engine().input();
    input.press("Crouch");
    world.frames(1);
    // The button has to be let go between the presses, or the second one would not register as a
    // new press.
    input.release("Crouch");
    world.frames(1);
    EXPECT_TRUE(room.player->crouching);
    EXPECT_TRUE(world.log.contains("Crouch Button Pressed!"));
    input.press("Crouch");
    world.frames(1);
    EXPECT_FALSE(room.player->crouching);
    EXPECT_EQ(world.log.count("SetCroutch"), 2u);
    EXPECT_EQ(room.level->pushup_count, c.pushUpsAfterTwoPresses);
}

INSTANTIATE_TEST_SUITE_P(ByPunishment, CrouchPushUps,
                         ::testing::Values(CrouchCase{"PushUps", 0, 0, 1},
                                           CrouchCase{"Laps", 0, 1, 0},
                                           CrouchCase{"FirstChore", 1, 0, 0},
                                           CrouchCase{"LastChore", 1, 1, 0}),
                         CaseName());

struct StrokeCase {
    int punish;
    int cleaner;
    const char* tool;
    // True where the hit flag is already up when the stroke begins, false where it rises during
    // the wait.
    bool flagAtOnce;
};

class Stroke : public WorkBars, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(Stroke, theBroomCountsDuringItsStrokeTheOthersAfterIt) {
    const StrokeCase c = GetParam();
    startLevel({{"punish", c.punish}, {"attempt", 0}, {"father_punish", 1}});
    world.advance(2.5);
    // The stored tool matters for the chores; with "punish" 0 the car cleaner is taken although
    // "Cleaner" is 0, the cloth's number.
    world.settings().setInt("Cleaner", c.cleaner);
    room.level->On_Washing();
    engine::SceneObject* tool = room.level->Cleaner.get();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->name(), c.tool);
    auto* animator = tool->getComponent<engine::Animator>();
    EXPECT_TRUE(animator->getBool("iswashing"));
    EXPECT_EQ(game::LevelManager::istrigger, c.flagAtOnce);

    // Just over half a second is enough for the stroke to end: by then the flag is up for all
    // three tools and the animation flag is down again.
    world.advance(0.55);
    EXPECT_TRUE(game::LevelManager::istrigger);
    EXPECT_FALSE(animator->getBool("iswashing"));
}

INSTANTIATE_TEST_SUITE_P(ByTool, Stroke,
                         ::testing::Values(StrokeCase{1, 1, "Broom", true},
                                           StrokeCase{1, 0, "Cloth", false},
                                           StrokeCase{0, 0, "CarCleaner", false}),
                         [](const auto& c) { return caseName(c.param.tool); });

TEST_F(WorkBars, aToolWithoutAnimationOpensNothing) {
    startChore(0);
    room.cloth->removeComponent(*room.cloth->getComponent<engine::Animator>());
    world.frames(1);
    room.level->On_Washing();
    // Waits longer than the 0.55 seconds after which the other tools have raised the flag, so a
    // late rise would be caught too.
    world.advance(0.6);
    EXPECT_FALSE(game::LevelManager::istrigger);
}

TEST_F(WorkBars, choosingAToolStoresItShowsItAndChangesTheIndicator) {
    startChore(0);
    // The car cleaner is shown first so that hiding it is something the choice of the broom has to
    // do.
    room.car->setActive(true);
    room.level->Broom_Cleaner();
    EXPECT_EQ(stored("Cleaner"), 1);
    EXPECT_TRUE(room.broom->activeSelf());
    EXPECT_FALSE(room.cloth->activeSelf());
    EXPECT_FALSE(room.car->activeSelf());
    EXPECT_EQ(room.cleanerButton->sprite, "BroomSprite");

    room.level->Cloth_Cleaner();
    EXPECT_EQ(stored("Cleaner"), 0);
    EXPECT_TRUE(room.cloth->activeSelf());
    EXPECT_FALSE(room.broom->activeSelf());
    EXPECT_EQ(room.cleanerButton->sprite, "ClothSprite");
}

} // namespace
