/*
 * Checks that the pause menu and the settings panel work over a running chore and exclude each
 * other. "PausePannel" is the pause menu and "PausePanel" the settings, so one letter decides
 * which is tested. Either one stops game time at scale 0, and closing it restores 1.
 */
#include "engine/ui/Button.h"
#include "support/ShippedGame.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The shipped punishment level, a chore under way, paused with the house's panels.
class ShippedPunishmentPause : public ::testing::Test {
protected:
    void SetUp() override {
        // All three keys at 1 lead to a chore; they must be stored before the scene is entered.
        for (const char* key : {"play", "try", "punish"})
            world.settings().setInt(key, 1);
        shipped.enter("PunishmentLevel");
        world.advance(2.5);
    }
    bool shown(const std::string& path) { return shipped.find(path).activeInHierarchy(); }
    void click(const std::string& path) {
        shipped.find(path).getComponent<engine::Button>()->click();
    }
    float timeScale() { return world.engine().time().timeScale(); }

    TestWorld world;
    ShippedGame shipped{world};
};

TEST_F(ShippedPunishmentPause, thePauseMenuStopsTheChoreUntilResumed) {
    click("Canvas/GameControllPanel/PauseButton");
    EXPECT_TRUE(shown("Canvas/PausePannel"));
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    // Presses the other button while the menu is open: the settings must stay hidden and must not
    // stack on top.
    click("Canvas/GameControllPanel/SettingsButton");
    EXPECT_FALSE(shown("Canvas/PausePanel")) << "the menu on top takes the input";
    click("Canvas/PausePannel/Resume");
    EXPECT_FALSE(shown("Canvas/PausePannel"));
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(shown("Canvas/WashPannel")) << "the chore goes on";
}

TEST_F(ShippedPunishmentPause, theSettingsOpenAndCloseOverTheChore) {
    click("Canvas/GameControllPanel/SettingsButton");
    EXPECT_TRUE(shown("Canvas/PausePanel"));
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    // The same check the other way round, with the pause button pressed under the settings.
    click("Canvas/GameControllPanel/PauseButton");
    EXPECT_FALSE(shown("Canvas/PausePannel")) << "the settings on top take the input";
    click("Canvas/PausePanel/Close");
    EXPECT_FALSE(shown("Canvas/PausePanel"));
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

} // namespace
