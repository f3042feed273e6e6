/*
 * Checks that the house chosen on the menu is the one that gets built, named, kept and saved. The
 * choice travels between scenes as the stored "HouseSeed", where 0 means the family house and a
 * positive number a generated one. Tests press the menu's buttons or store the seed themselves,
 * then compare labels and object positions with the plan generated again from the same seed. Game
 * and test thus depend on the same generator and must agree on how its text maps to the world.
 */
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/houses/HousePlan.h"
#include "support/ShippedGame.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int kSeed = 42;

// Where the floor plan puts the middle of the first `cell` of the house `seed` draws.
engine::Vec3 placeOf(char cell, std::uint32_t seed) {
    const std::string text = game::HousePlan::generate(seed);
    // Counts line ends, so the last row has to end with one as well.
    const auto rows = static_cast<float>(std::count(text.begin(), text.end(), '\n'));
    // One more than the visible cells, because the line end takes up a character too.
    const auto width = static_cast<std::size_t>(text.find('\n')) + 1;
    const auto at = text.find(cell);
    // The first text row lies farthest along z. With 10 rows and a width of 13, index 30 is column
    // 4 in row 2 and lands at x 4.5, z 7.5. The division by the width must stay in whole numbers
    // to give the row.
    return {static_cast<float>(at % width) + 0.5f, 0.0f,
            rows - static_cast<float>(at / width) - 0.5f};
}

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

    engine::Vec3 position(const std::string& path) { return shipped.find(path).position(); }
    // Looks through the whole log so far, including lines from scenes entered earlier in the test.
    void expectNoErrors() {
        for (const auto& line : world.log.lines())
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }

    TestWorld world;
    ShippedGame shipped{world};
};

TEST_F(ShippedHouses, playGoesToTheFamilyHouseAndThePauseMenuNamesIt) {
    // Starts from another house, so the 0 found later was really written. Reading it with -1 as
    // the default tells a stored 0 from a missing key.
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
    // Zero is the family house's number, so a drawn house has to lie above it.
    EXPECT_GT(seed, 0);
    EXPECT_EQ(text("Canvas/ModeSelection/House/Label"),
              "House " + std::to_string(seed) + ": a new game");
}

TEST_F(ShippedHouses, aGeneratedHouseIsBuiltOnItsMarksAndNamedOnThePauseMenu) {
    world.settings().setInt("HouseSeed", kSeed);
    shipped.enter("GamePlay", 2);
    EXPECT_LT(glm::distance(position("House/Marks/Spawn"), placeOf('S', kSeed)), 1e-4f);
    // The key hangs 1.5 units above the middle of its cell.
    EXPECT_LT(
        glm::distance(position("Keys/StoreKey"), placeOf('K', kSeed) + engine::Vec3(0, 1.5f, 0)),
        1e-4f);
    expectNoErrors();
    click("Canvas/GameControllPanel/PauseButton");
    EXPECT_EQ(text("Canvas/PausePannel/HouseName"), "House 42");
}

TEST_F(ShippedHouses, theHouseStaysThroughThePunishmentLevel) {
    world.settings().setInt("HouseSeed", kSeed);
    shipped.enter("GamePlay", 2);
    // Visits the punishment level and returns; the seed and the rebuilt spawn must both be
    // unchanged.
    shipped.enter("PunishmentLevel", 2);
    shipped.enter("GamePlay", 2);
    EXPECT_EQ(world.settings().getInt("HouseSeed"), kSeed);
    EXPECT_LT(glm::distance(position("House/Marks/Spawn"), placeOf('S', kSeed)), 1e-4f);
    expectNoErrors();
}

TEST_F(ShippedHouses, aGameSavedInAGeneratedHouseContinuesThereAfterPlayChoseTheFamilyHouse) {
    world.settings().setInt("HouseSeed", kSeed);
    shipped.enter("GamePlay", 2);
    // A place other than the spawn, so that a restored position cannot be mistaken for a fresh
    // start.
    const engine::Vec3 place = placeOf('0', kSeed);
    shipped.find("Player").setPosition(place);
    click("Canvas/GameControllPanel/PauseButton");
    click("Canvas/PausePannel/SaveAndExit");
    shipped.enter("MainMenuSelection");
    click("Canvas/MainMenu/Play");
    click("Canvas/ModeSelection/Continue");
    ASSERT_EQ(world.scene().name(), "GamePlay");
    // Continue has to bring back the seed of the saved game, whatever house was chosen on the menu
    // before it.
    EXPECT_EQ(world.settings().getInt("HouseSeed"), kSeed);
    EXPECT_LT(glm::distance(position("Player"), place), 1e-3f);
    EXPECT_LT(glm::distance(position("House/Marks/Spawn"), placeOf('S', kSeed)), 1e-4f);
}

} // namespace
