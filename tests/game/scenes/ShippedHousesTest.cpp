#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/ShippedGame.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The menu's houses and the house level that plays them, as shipped.
class ShippedHouses : public ::testing::Test {
protected:
    void SetUp() override { shipped.storeReturningPlayer(); }
    void click(const std::string& path) {
        shipped.find(path).getComponent<engine::Button>()->click();
        world.frames(2);
    }
    std::string text(const std::string& path) {
        return shipped.find(path).getComponent<engine::Text>()->text;
    }

    TestWorld world;
    ShippedGame shipped{world};
};

TEST_F(ShippedHouses, playGoesToTheFamilyHouseAndThePauseMenuNamesIt) {
    world.settings().setInt("HouseSeed", 5);
    shipped.enter("MainMenuSelection");
    click("Canvas/MainMenu/Play");
    EXPECT_EQ(text("Canvas/ModeSelection/House/Label"), "The house: a new game");
    click("Canvas/ModeSelection/House");
    ASSERT_EQ(world.scene().name(), "GamePlay");
    EXPECT_EQ(world.settings().getInt("HouseSeed", -1), 0);
    click("Canvas/GameControllPanel/PauseButton");
    EXPECT_EQ(text("Canvas/PausePannel/HouseName"), "The family house");
}

TEST_F(ShippedHouses, newHouseNamesTheProvenHouseItDrew) {
    shipped.enter("MainMenuSelection");
    ASSERT_TRUE(
        shipped.find("Canvas/MainMenu/NewHouse").getComponent<engine::Button>()->interactable);
    click("Canvas/MainMenu/NewHouse");
    ASSERT_TRUE(shipped.find("Canvas/ModeSelection").activeSelf());
    const int seed = world.settings().getInt("HouseSeed");
    EXPECT_GT(seed, 0);
    EXPECT_EQ(text("Canvas/ModeSelection/House/Label"),
              "House " + std::to_string(seed) + ": a new game");
}

} // namespace
