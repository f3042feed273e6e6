/*
 * Checks how a run ends, by game over or by a win, through the panels, the hidden figures, the ad
 * count and the saved keys. Fail begins a two second wait and the reset comes when it is over, so
 * the tests step the clock across that moment. FinalGameOver fires another operation ahead of that
 * wait or into it and expects the same end state.
 */
#include "engine/reflection/Operations.h"
#include "game/level/GameControll.h"
#include "game/mother/Enemy.h"
#include "game/support/HouseLevel.h"
#include "kit/PlayerController.h"
#include "services/AdService.h"
#include "support/CaseName.h"

#include <string>

namespace {

class GameEnd : public HouseTest {
protected:
    void SetUp() override {
        startHouse({{"play", 0}, {"attempt", 2}, {"father_punish", 2}, {"HasSaveGame", 1}});
        world.frames(1);
        // The start itself turns play from 0 to 1 and logs the music volume. Both are undone here,
        // so that the game over has to bring them about again to pass.
        world.settings().setInt("play", 0);
        world.log.clear();
    }
    int adRequests() {
        return world.engine().services().get<services::AdService>().interstitialRequests();
    }
};

TEST_F(GameEnd, failShowsGameOverTwoSecondsLaterAndResetsTheCounters) {
    house.control->Fail();
    // Two seconds are 120 frames, so this stops one frame short and the single frame below crosses
    // the line.
    world.frames(119);
    EXPECT_FALSE(house.gameOverPanel->activeSelf());
    EXPECT_EQ(world.settings().getInt("attempt"), 2);

    world.frames(1);
    EXPECT_TRUE(house.gameOverPanel->activeSelf());
    EXPECT_FALSE(house.playercanvas->activeSelf());
    EXPECT_FALSE(house.enemy->object().activeSelf());
    EXPECT_EQ(adRequests(), 1);
    EXPECT_TRUE(world.log.contains("Volume of BG set to 1"));
    EXPECT_EQ(world.settings().getInt("HasSaveGame"), 0);
    EXPECT_EQ(world.settings().getInt("play"), 1);
    EXPECT_EQ(world.settings().getInt("father_punish"), 0);
    EXPECT_EQ(world.settings().getInt("attempt"), 0);

    world.advance(3.0);
    EXPECT_EQ(world.scene().name(), "Test") << "game over stays in the level";
}

struct LaterCall {
    const char* name;
    // Called one second before or after the game over begins.
    const char* operation;
    bool before;
};

// The game over against every other way out of the house within its wait:
// it comes all the same, only once, and nothing leads past its panel.
class FinalGameOver : public GameEnd, public ::testing::WithParamInterface<LaterCall> {
protected:
    void SetUp() override {
        // An empty scene under this name lets a switch to it succeed, so a punishment that got
        // through would show as a changed scene name.
        world.addScene("PunishmentLevel", [](engine::Scene&) {});
        GameEnd::SetUp();
    }
    // Calls by name, so a case can hold the operation as plain text.
    void callOther() { engine::Operations::call(*house.control, GetParam().operation); }
};

TEST_P(FinalGameOver, noPunishmentOrLevelCompleteFollowsAndTheBoyStaysLocked) {
    if (GetParam().before) {
        callOther();
        world.advance(1.0);
    }
    house.control->Fail();
    EXPECT_TRUE(house.player->locked) << "locked as the game over begins";
    world.advance(1.0);
    if (!GetParam().before) callOther();
    // Five seconds after Fail in total, three more than the game over needs.
    world.advance(4.0);
    EXPECT_EQ(world.scene().name(), "Test");
    EXPECT_TRUE(house.gameOverPanel->activeSelf());
    EXPECT_TRUE(house.player->locked);
    EXPECT_TRUE(house.player->object().activeSelf()) << "no ending plays";
    // One request even when Fail is called twice: the second call starts no second game over.
    EXPECT_EQ(adRequests(), 1);
    EXPECT_EQ(world.settings().getInt("play"), 1);
    EXPECT_EQ(world.settings().getInt("attempt"), 0);
    EXPECT_EQ(world.settings().getInt("father_punish"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    WithinTheWait, FinalGameOver,
    ::testing::Values(LaterCall{"motherPunishmentBefore", "PunishmentMisssion", true},
                      LaterCall{"fatherPunishmentBefore", "Father_Punishment", true},
                      LaterCall{"motherPunishmentAfter", "PunishmentMisssion", false},
                      LaterCall{"fatherPunishmentAfter", "Father_Punishment", false},
                      LaterCall{"failAgain", "Fail", false},
                      LaterCall{"levelCompleteAfter", "LevelComplete", false}),
    CaseName());

TEST_F(GameEnd, winShowsTheWinPanelAndTakesPlayerAndMotherAway) {
    // No time passes before the checks, as a win takes effect within the call.
    house.control->GameWin();
    EXPECT_FALSE(house.gameControllPanel->activeSelf());
    EXPECT_TRUE(house.gameWinPanel->activeSelf());
    EXPECT_FALSE(house.player->object().activeSelf());
    EXPECT_FALSE(house.enemy->object().activeSelf());
    // SetUp stored 1, so the saved game was really dropped.
    EXPECT_EQ(world.settings().getInt("HasSaveGame"), 0);
}

} // namespace
