/*
 * Checks what a catch by either parent does to the house level's HUD: the caught line, the sting,
 * the locked buttons, the punishment written to the settings file and the counters' line. The
 * fixture adds these objects in the callback that builds the level and keeps plain pointers to the
 * ones the tests read. The catch tests call a method of the controller directly, while the counter
 * tests seed stored keys and read the text after the level's start. Each test must call startWith
 * first, because the fixture's pointers stay null until then.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/Scene.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/level/GameControll.h"
#include "game/support/HouseLevel.h"
#include "kit/PlayerController.h"
#include "support/CaseName.h"

#include <functional>
#include <string>

namespace {

using game::GameControll;

// The house with the catch's line and sting, a button on each of the HUD's
// panels and the counters' line.
class CatchFeedback : public HouseTest {
protected:
    void startWith(Keys keys) {
        startHouse(keys, [this](HouseLevel& level) {
            engine::Scene& scene = level.control->object().scene();
            engine::SceneObject& line = scene.createObject("CaughtLine", level.playercanvas);
            // Hidden from the beginning, so finding it active later proves that the catch showed
            // it.
            line.setActive(false);
            level.control->caughtLine = &line.addComponent<engine::Text>();
            sting = &scene.createObject("Sting").addComponent<engine::AudioSource>();
            sting->clip = &world.engine().audio().addClip("Sting", 1.6f);
            level.control->caughtSting = sting;
            level.control->catchesLeft =
                &scene.createObject("CatchesLeft", level.playercanvas).addComponent<engine::Text>();
            // The two buttons hang under different panels, so a lock that reaches only one panel
            // is noticed.
            hint = &scene.createObject("HintButton", level.playercanvas)
                        .addComponent<engine::Button>();
            pause = &scene.createObject("PauseButton", level.gameControllPanel)
                         .addComponent<engine::Button>();
        });
        // One frame lets the level's start finish, and the cleared log then holds only what the
        // test itself causes.
        world.frames(1);
        world.log.clear();
    }
    const engine::Text& caughtLine() const { return *house.control->caughtLine; }
    std::string catchesLeft() const { return house.control->catchesLeft->text; }
    // Opens the settings file afresh instead of asking the running world, so a value counts only
    // once it has been written to disk.
    int committed(const char* key) const {
        return engine::Settings(world.dataDir() / engine::Settings::kFileName).getInt(key);
    }

    engine::AudioSource* sting = nullptr;
    engine::Button* hint = nullptr;
    engine::Button* pause = nullptr;
};

struct CatchCase {
    const char* name;
    std::function<void(GameControll&)> catchHim;
    const char* line;
    // The mother rings her own sting where she stands.
    bool sting;
    // Expected PunishmentOwed: 1 for the mother's chore, 2 for the father's exercise, 0 when the
    // catch ends the game.
    int owed;
};

class CaughtBy : public CatchFeedback, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(CaughtBy, saysSoLocksTheHudAndOwesThePunishmentAtOnce) {
    const CatchCase c = GetParam();
    startWith({{"play", 1}});
    // No time passes between this call and the checks below, so the line, the sting, the locks and
    // the stored debt must all come from the call itself.
    c.catchHim(*house.control);
    EXPECT_TRUE(caughtLine().object().activeInHierarchy());
    EXPECT_EQ(caughtLine().text, c.line);
    EXPECT_EQ(sting->isPlaying(), c.sting);
    EXPECT_FALSE(hint->interactable);
    EXPECT_FALSE(pause->interactable);
    EXPECT_EQ(committed("PunishmentOwed"), c.owed) << "a run closed now still owes it";

    // A second goes by first, so a lock that wore off early would show. The calls bypass the
    // buttons and their interactable flag, which means the controller itself has to refuse them.
    world.advance(1.0);
    house.control->ShowHint();
    house.control->PauseGame();
    house.control->Pause();
    EXPECT_FALSE(world.log.contains("Hint shown, setting ishint to true"));
    EXPECT_FALSE(house.pausePanel->activeSelf());
    EXPECT_FALSE(house.pausePannel->activeSelf());
    // A refused pause must not stop time either, or the game would stand still with no panel to
    // close.
    EXPECT_FLOAT_EQ(world.engine().time().timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    MotherAndFather, CaughtBy,
    ::testing::Values(CatchCase{"MothersChore", [](GameControll& c) { c.PunishmentMisssion(); },
                                "Mom caught you! Off to a chore.", false, 1},
                      CatchCase{"FathersExercise", [](GameControll& c) { c.Father_Punishment(); },
                                "Dad saw you! Off to exercise.", true, 2},
                      CatchCase{"FathersLastSighting", [](GameControll& c) { c.Fail(); },
                                "Caught one time too many: game over.", true, 0},
                      CatchCase{"MothersLastCatch",
                                [](GameControll& c) { c.startSequence(c.end(), "end"); },
                                "Caught one time too many: game over.", false, 0}),
    CaseName());

// Seen by the father, the boy stays where he was seen until the exercise
// takes him: he cannot walk off, nor into his sight a second time.
TEST_F(CatchFeedback, theFathersCatchHoldsTheBoyUntilTheExercise) {
    startWith({{"play", 1}});
    // Checked beforehand, so the lock found below is the work of the catch.
    ASSERT_FALSE(house.player->locked);
    house.control->Father_Punishment();
    EXPECT_TRUE(house.player->locked);
}

struct CountersCase {
    const char* name;
    int attempt;
    int fatherPunish;
    const char* shown;
};

class CountersLine : public CatchFeedback, public ::testing::WithParamInterface<CountersCase> {};

// A fresh game allows 3 catches and 2 sightings, and the stored counts are taken off these:
// attempt 1 and father_punish 1 leave 2 and 1. Counts out of range show 0, so a stored 9 and -4
// give neither 3 - 9 = -6 nor 2 + 4 = 6.
TEST_P(CountersLine, showsTheCatchesAndSightingsLeftBeforeTheEnd) {
    const CountersCase c = GetParam();
    startWith({{"play", 1}, {"attempt", c.attempt}, {"father_punish", c.fatherPunish}});
    EXPECT_EQ(catchesLeft(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Counters, CountersLine,
    ::testing::Values(CountersCase{"FreshGame", 0, 0, "Catches left: 3   Sightings left: 2"},
                      CountersCase{"OneOfEach", 1, 1, "Catches left: 2   Sightings left: 1"},
                      CountersCase{"LastChances", 3, 2, "Catches left: 0   Sightings left: 0"},
                      CountersCase{"DamagedStore", 9, -4, "Catches left: 0   Sightings left: 0"}),
    CaseName());

TEST_F(CatchFeedback, theGameOverResetsTheCountersLineAndTakesTheCaughtLineAway) {
    // Starts with no catch and one sighting left, so the full 3 and 2 at the end can only come
    // from a reset.
    startWith({{"play", 1}, {"attempt", 3}, {"father_punish", 1}});
    house.control->Fail();
    // The game-over panel comes after a delay, and 2.1 s is enough to have passed it.
    world.advance(2.1);
    EXPECT_TRUE(house.gameOverPanel->activeSelf());
    EXPECT_FALSE(caughtLine().object().activeInHierarchy());
    EXPECT_EQ(catchesLeft(), "Catches left: 3   Sightings left: 2");
}

} // namespace
