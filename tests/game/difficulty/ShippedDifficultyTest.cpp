/*
 * Plays the shipped scenes with a stored difficulty and checks what comes of it in the house and
 * in the menu. houseAt builds a fresh world, stores the difficulty, enters the house and copies
 * the scaled values out, so two calls give a baseline and a scaled house to compare. The menu test
 * clicks the scene's own buttons, reads the label after each press and then looks in the settings
 * file.
 */
#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/difficulty/Difficulty.h"
#include "game/difficulty/DifficultyFactors.h"
#include "game/mother/Enemy.h"
#include "support/CaseName.h"
#include "support/ShippedGame.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::Difficulty;
using game::Enemy;

// What the difficulty scales in the house, as it stands once the house plays.
struct HouseSenses {
    // houseAt fills these by position, so their order must match its return statement. fov holds
    // the y part of enemyFOV.
    float seeDistance, fov, closeDistance, walkSpeed, agentSpeed, catchDistance, lostTime;
    engine::Vec3 fatherSight;
};

HouseSenses houseAt(std::optional<Difficulty> difficulty,
                    game::DifficultyFactors* factors = nullptr) {
    TestWorld world;
    ShippedGame shipped(world);
    shipped.storeReturningPlayer();
    // The choice has to be in the settings before the house is entered and its values are read.
    // With none stored the house plays as Normal, which gives the baseline.
    if (difficulty) game::storeDifficulty(world.settings(), *difficulty);
    shipped.enter("GamePlay", 2);
    // Copied by value, because the table belongs to a world that ends when this function returns.
    if (factors && difficulty)
        *factors = world.engine().services().get<game::DifficultyTable>().factors(*difficulty);
    const Enemy& mother = *shipped.find("Mother").getComponent<Enemy>();
    return {mother.seeDistance,
            mother.enemyFOV.y,
            mother.closeDistance,
            mother.walkSpeed,
            shipped.find("Mother").getComponent<engine::NavAgent>()->speed,
            mother.catchDistance,
            mother.lostTime,
            shipped.find("House/Father").getComponent<engine::BoxCollider>()->size};
}

class HouseDifficulty : public ::testing::TestWithParam<Difficulty> {};

TEST_P(HouseDifficulty, scalesTheMothersSensesAndPaceAndTheFathersSightByItsFactors) {
    const HouseSenses scene = houseAt(std::nullopt);
    game::DifficultyFactors f;
    const HouseSenses played = houseAt(GetParam(), &f);
    EXPECT_FLOAT_EQ(played.seeDistance, scene.seeDistance * f.seeDistance);
    EXPECT_FLOAT_EQ(played.fov, scene.fov * f.enemyFOV);
    EXPECT_FLOAT_EQ(played.closeDistance, scene.closeDistance * f.closeDistance);
    EXPECT_FLOAT_EQ(played.walkSpeed, scene.walkSpeed * f.walkSpeed);
    EXPECT_FLOAT_EQ(played.agentSpeed, played.walkSpeed) << "her agent walks at her pace";
    EXPECT_FLOAT_EQ(played.catchDistance, scene.catchDistance * f.catchDistance);
    EXPECT_FLOAT_EQ(played.lostTime, scene.lostTime * f.lostTime);
    EXPECT_FLOAT_EQ(played.fatherSight.x, scene.fatherSight.x * f.fatherSight);
    EXPECT_FLOAT_EQ(played.fatherSight.y, scene.fatherSight.y) << "his sight keeps its height";
    EXPECT_FLOAT_EQ(played.fatherSight.z, scene.fatherSight.z * f.fatherSight);
    // The inequality needs the shipped Easy and Hard factors for seeDistance to differ from 1; a
    // factor of 1 would pass the scaling checks above and fail here.
    if (GetParam() == Difficulty::Normal)
        EXPECT_EQ(played.seeDistance, scene.seeDistance) << "Normal is the scene file's own";
    else
        EXPECT_NE(played.seeDistance, scene.seeDistance);
}

INSTANTIATE_TEST_SUITE_P(Levels, HouseDifficulty, ::testing::ValuesIn(game::kDifficulties),
                         [](const auto& info) {
                             return std::string(game::difficultyName(info.param));
                         });

// The menu's "Where to?" panel steps the difficulty round and stores it.
TEST(MenuDifficulty, theChooserShowsTheStoredDifficultyAndStepsItRound) {
    TestWorld world;
    ShippedGame shipped(world);
    game::storeDifficulty(world.settings(), Difficulty::Hard);
    shipped.enter("MainMenuSelection", 2);
    shipped.find("Canvas/MainMenu/Play").getComponent<engine::Button>()->click();
    world.frames(2);
    engine::SceneObject& chooser = shipped.find("Canvas/ModeSelection/Difficulty");
    ASSERT_TRUE(chooser.activeInHierarchy());
    const engine::Text& label =
        *shipped.find("Canvas/ModeSelection/Difficulty/Label").getComponent<engine::Text>();
    std::vector<std::string> shown{label.text};
    // Three presses go once round, from 2 through 0 and 1 back to 2, so the step from Hard to Easy
    // is covered too.
    for (int press = 0; press < 3; ++press) {
        chooser.getComponent<engine::Button>()->click();
        world.frames(1);
        shown.push_back(label.text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Difficulty: Hard", "Difficulty: Easy",
                                               "Difficulty: Normal", "Difficulty: Hard"}));
    // A second Settings is opened on the file itself, so the value must already be written there
    // and not just held in the world's own settings.
    EXPECT_EQ(engine::Settings(world.dataDir() / engine::Settings::kFileName).getInt("Difficulty"),
              2)
        << "kept in the store at once";
}

} // namespace
