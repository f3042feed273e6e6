/*
 * Checks the controller's pausing, restarting, leaving, stored settings and end panels. There are
 * two pause paths with a panel each: PauseGame toggles pausePanel, while Pause and Resume open and
 * close pausePannel, and both act on one time scale that must be 0 while either panel is shown.
 * The fixture registers empty scenes to leave for before it starts the house. Tests advance a
 * frame after a scene change and only then read the scene's name.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/reflection/Operations.h"
#include "engine/ui/Slider.h"
#include "game/level/GameControll.h"
#include "game/support/HouseLevel.h"
#include "kit/PlayerController.h"
#include "services/TouchInput.h"
#include "support/CaseName.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using game::GameControll;
using services::TouchInput;

class PauseMenu : public HouseTest {
protected:
    void SetUp() override {
        // Empty scenes are enough, because the tests only ask which scene is current. They are
        // registered first so that the exits have a scene to load.
        for (const char* name : {"MenuScene", "LoadScene"})
            world.addScene(name, [](engine::Scene&) {});
        startHouse({{"play", 1}});
        world.frames(1);
    }
    float timeScale() { return world.engine().time().timeScale(); }
    TouchInput& touch() { return world.engine().services().get<TouchInput>(); }
    std::string sceneName() { return world.scene().name(); }
};

// The same method pauses and unpauses, so the second call must undo the panel, the time scale and
// the cursor together.
TEST_F(PauseMenu, toggledTwiceReturnsToPlayWithTheCursorHiddenAndLocked) {
    house.control->PauseGame();
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(house.pausePanel->activeSelf());
    EXPECT_TRUE(touch().cursorVisible());
    EXPECT_EQ(touch().cursorLock(), TouchInput::CursorLock::Free);

    house.control->PauseGame();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(house.pausePanel->activeSelf());
    EXPECT_FALSE(touch().cursorVisible());
    EXPECT_EQ(touch().cursorLock(), TouchInput::CursorLock::Locked);
}

TEST_F(PauseMenu, pauseButtonResetsTheFlowKeysAndResumeClosesTheMenu) {
    // Both keys start with the opposite of what Pause should leave, so the values read afterwards
    // prove that it wrote them.
    world.settings().setInt("try", 1);
    world.settings().setInt("play", 0);
    house.control->Pause();
    EXPECT_EQ(world.settings().getInt("play"), 1);
    EXPECT_EQ(world.settings().getInt("try"), 0);
    EXPECT_TRUE(house.pausePannel->activeSelf());
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(house.click->isPlaying());

    // Silences the click made by Pause, so the next check hears only the one from Resume.
    house.click->stop();
    house.control->Resume();
    EXPECT_TRUE(house.click->isPlaying());
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(house.pausePannel->activeSelf());
}

TEST_F(PauseMenu, theTwoPausePathsKeepTheirOwnState) {
    house.control->PauseGame();
    // Resume closes only the menu's panel. The toggle is still set, so the next PauseGame closes
    // its panel and lets time run.
    house.control->Resume();
    EXPECT_TRUE(house.pausePanel->activeSelf()) << "Resume leaves the toggle's panel";
    house.control->PauseGame();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f) << "the toggle was still set, so this press unpauses";
    house.control->Pause();
    house.control->PauseGame();
    EXPECT_TRUE(house.pausePannel->activeSelf()) << "the toggle leaves the menu's panel";
}

struct PanelsCase {
    const char* name;
    // The buttons pressed, in order: the settings toggle and the pause menu's.
    std::vector<const char*> presses;
    bool settingsShown;
    bool menuShown;
};

class PausePanels : public PauseMenu, public ::testing::WithParamInterface<PanelsCase> {};

// Neither panel opens while the other is shown. For PauseGame, Pause, Resume, PauseGame: the
// settings open, Pause is refused, Resume has no menu to close and leaves time stopped, and the
// last press closes the settings and sets the scale back to 1.
TEST_P(PausePanels, keepTheGamePausedWhileEitherIsShown) {
    const PanelsCase c = GetParam();
    for (const char* press : c.presses)
        ASSERT_TRUE(engine::Operations::call(*house.control, press));
    EXPECT_EQ(house.pausePanel->activeSelf(), c.settingsShown);
    EXPECT_EQ(house.pausePannel->activeSelf(), c.menuShown);
    // The conditional binds more loosely than ||, so this reads as 0 if either panel is shown and
    // 1 otherwise.
    EXPECT_FLOAT_EQ(timeScale(), c.settingsShown || c.menuShown ? 0.0f : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    SettingsAndMenu, PausePanels,
    ::testing::Values(
        PanelsCase{"SettingsClosedOverTheMenu", {"Pause", "PauseGame", "PauseGame"}, false, true},
        PanelsCase{"MenuResumedUnderTheSettings", {"PauseGame", "Pause", "Resume"}, true, false},
        PanelsCase{
            "SettingsThenMenuClosed", {"Pause", "PauseGame", "PauseGame", "Resume"}, false, false},
        PanelsCase{
            "MenuThenSettingsClosed", {"PauseGame", "Pause", "Resume", "PauseGame"}, false, false},
        PanelsCase{"SettingsStayShutUnderTheMenu", {"Pause", "PauseGame"}, false, true},
        PanelsCase{"MenuStaysShutUnderTheSettings", {"PauseGame", "Pause"}, true, false}),
    [](const ::testing::TestParamInfo<PanelsCase>& test) { return test.param.name; });

TEST_F(PauseMenu, restartWhilePausedCommitsPlayAndReloadsAtFullSpeed) {
    house.control->PauseGame();
    // Set to 0 so that the 1 found in the file must come from the restart.
    world.settings().setInt("play", 0);
    // Kept only to compare addresses after the reload. It must not be used to reach the old
    // controller, whose scene is replaced.
    GameControll* before = house.control;
    house.control->Rerstart();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(world.log.contains("1"));
    EXPECT_EQ(engine::Settings(world.dataDir() / engine::Settings::kFileName).getInt("play"), 1);

    world.frames(1);
    EXPECT_EQ(sceneName(), "Test");
    EXPECT_NE(house.control, before) << "the level was built again";
    // The static instance must follow the rebuilt level and not keep pointing at the previous
    // controller.
    EXPECT_EQ(GameControll::instance.get(), house.control);
}

TEST_F(PauseMenu, homeLeavesForTheMenuAtFullSpeed) {
    house.control->PauseGame();
    house.control->Home();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    // Read before the next frame, because the click's source belongs to the scene that is about to
    // be left.
    EXPECT_TRUE(house.click->isPlaying());
    world.frames(1);
    EXPECT_EQ(sceneName(), "MenuScene");
}

// Each slider must reach two places: the stored key, and the part that uses it at once, which is
// the listener's volume or the player's look sensitivity.
TEST_F(PauseMenu, applyStoresBothSlidersAndUsesThem) {
    house.volumeSlider->setValue(0.4f);
    house.sensitivitySlider->setValue(75.0f);
    house.control->ConfigureApply();
    EXPECT_FLOAT_EQ(world.settings().getFloat("Volume"), 0.4f);
    EXPECT_FLOAT_EQ(world.settings().getFloat("Sensitivity"), 75.0f);
    EXPECT_FLOAT_EQ(world.engine().audio().listenerVolume(), 0.4f);
    EXPECT_FLOAT_EQ(house.player->lookSensitivity, 75.0f);
}

// The loading scene and the menu count scaled time: left paused, they would stand still.
TEST_F(PauseMenu, leavingForTheMenuFromThePauseMenuLetsTimeRunAgain) {
    house.control->Pause();
    house.control->MainMenuExit(1);
    EXPECT_FLOAT_EQ(world.engine().time().timeScale(), 1.0f);
}

struct EndCase {
    const char* name;
    // Takes the world as well, because some ends show their panel only after a delay that the case
    // has to wait out.
    std::function<void(GameControll&, TestWorld&)> end;
};

// An end panel is final: it takes the input, and no pause opens behind it.
class EndPanels : public HouseTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndPanels, takeNoPauseBehindThem) {
    // The panel is added and assigned while the level is being built, since the LevelComplete case
    // needs one to show.
    startHouse({{"play", 1}}, [](HouseLevel& level) {
        engine::SceneObject& complete =
            level.control->object().scene().createObject("LevelCompletePanel");
        complete.setActive(false);
        level.control->lvlcomplete_pannel = &complete;
    });
    world.frames(1);
    GetParam().end(*house.control, world);
    // Both pause paths are tried, as each has its own panel that could open behind the end panel.
    house.control->Pause();
    house.control->PauseGame();
    EXPECT_FALSE(house.pausePannel->activeSelf());
    EXPECT_FALSE(house.pausePanel->activeSelf());
    EXPECT_FALSE(house.gameControllPanel->activeSelf()) << "its pause button goes with it";
}

INSTANTIATE_TEST_SUITE_P(GameOverWinAndComplete, EndPanels,
                         ::testing::Values(EndCase{"GameOver",
                                                   [](GameControll& c, TestWorld& w) {
                                                       c.Fail();
                                                       w.advance(2.1);
                                                   }},
                                           EndCase{"GameWin", [](GameControll& c,
                                                                 TestWorld&) { c.GameWin(); }},
                                           EndCase{"LevelComplete",
                                                   [](GameControll& c, TestWorld& w) {
                                                       c.LevelComplete();
                                                       // This panel comes much later than the game over's,
                                                       // so the wait is 11.1 s instead of 2.1 s. GameWin
                                                       // needs none.
                                                       w.advance(11.1);
                                                   }}),
                         CaseName());

struct ExitCase {
    int saveGame;
    // None: the flag stays as it was.
    std::optional<int> hasSaveGame;
    bool leaves;
};

class MainMenuExit : public PauseMenu, public ::testing::WithParamInterface<ExitCase> {};

// This level keeps no saved game, so Save and exit claims none.
TEST_P(MainMenuExit, storesTheSaveFlagAndGoesThroughTheLoadingScene) {
    const ExitCase c = GetParam();
    // No case writes a 9, so finding it afterwards means the flag was left alone, which tells that
    // apart from a flag set to 0.
    world.settings().setInt("HasSaveGame", 9);
    engine::Operations::call(*house.control, "MainMenuExit", c.saveGame);
    world.frames(1);
    EXPECT_EQ(world.settings().getInt("HasSaveGame"), c.hasSaveGame.value_or(9));
    // The destination is stored under SceneName while the scene actually entered is LoadScene. A
    // refused argument must leave both untouched.
    EXPECT_EQ(world.settings().getString("SceneName"), c.leaves ? "MainMenu" : "");
    EXPECT_EQ(sceneName(), c.leaves ? "LoadScene" : "Test");
}

// 0 leaves and clears the flag, 1 leaves and keeps it, and the values on either side of that
// range, -1 and 2, do nothing at all.
INSTANTIATE_TEST_SUITE_P(SaveGameArgument, MainMenuExit,
                         ::testing::Values(ExitCase{0, 0, true}, ExitCase{1, std::nullopt, true},
                                           ExitCase{2, std::nullopt, false},
                                           ExitCase{-1, std::nullopt, false}),
                         [](const auto& c) {
                             // gtest names may hold only letters, digits and underscores, so the
                             // number, which can be negative, is turned into words or characters
                             // that fit.
                             return caseName("save game " + numberName(c.param.saveGame));
                         });

} // namespace
