#include "game/level/GameControll.h"
#include "game/mother/Enemy.h"
#include "game/support/HouseLevel.h"
#include "kit/PlayerController.h"
#include "services/AdService.h"

namespace {

class GameEnd : public HouseTest {
protected:
    void SetUp() override {
        startHouse({{"play", 0}, {"attempt", 2}, {"father_punish", 2}, {"HasSaveGame", 1}});
        world.frames(1);
        world.settings().setInt("play", 0);
        world.log.clear();
    }
    int adRequests() {
        return world.engine().services().get<services::AdService>().interstitialRequests();
    }
};

TEST_F(GameEnd, failShowsGameOverTwoSecondsLaterAndResetsTheCounters) {
    house.control->Fail();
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

TEST_F(GameEnd, winShowsTheWinPanelAndTakesPlayerAndMotherAway) {
    house.control->GameWin();
    EXPECT_FALSE(house.gameControllPanel->activeSelf());
    EXPECT_TRUE(house.gameWinPanel->activeSelf());
    EXPECT_FALSE(house.player->object().activeSelf());
    EXPECT_FALSE(house.enemy->object().activeSelf());
    EXPECT_EQ(world.settings().getInt("HasSaveGame"), 0);
}

} // namespace
