/*
 * Follows a saved game from the pause menu through the menu and back into the house, and checks
 * when it is restored, kept or forgotten. The tests first play a little and save, then enter the
 * house again by different ways. "HasSaveGame" tells the menu that a save exists, the "SavedGame/"
 * entries hold its contents, and "ContinueSavedGame" asks the next house to restore it. Restoring
 * therefore needs both a request and a matching house.
 */
#include "engine/math/Euler.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/doors/Door.h"
#include "game/interaction/Item.h"
#include "game/level/GameControll.h"
#include "game/level/GamePlayManager.h"
#include "game/tasks/SequenceTaskManager.h"
#include "kit/Inventory.h"
#include "kit/PlayerController.h"
#include "support/ShippedGame.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using engine::SceneObject;

// Place and view differ from a fresh start, so finding them again shows that they were restored.
const engine::Vec3 kSavedPlace{12.5f, 0.0f, 6.5f};
constexpr float kSavedYaw = 135.0f;
constexpr float kSavedPitch = -20.0f;
constexpr int kStoreKey = 0;

// The shipped house, menu and loading scene, as a player goes from one to the other.
class ShippedSavedGame : public ::testing::Test {
protected:
    void SetUp() override {
        shipped.storeReturningPlayer();
        enter("GamePlay");
        world.frames(2);
    }
    void enter(const char* scene) { shipped.enter(scene); }
    SceneObject& find(const std::string& path) { return shipped.find(path); }
    void click(const std::string& path) {
        find(path).getComponent<engine::Button>()->click();
        world.frames(2);
    }
    kit::Inventory& inventory() { return *find("Player").getComponent<kit::Inventory>(); }
    kit::PlayerController& player() {
        return *find("Player").getComponent<kit::PlayerController>();
    }
    // Handed out as a plain pointer so that tests can compare identity with the task objects of
    // the current scene.
    const SceneObject* currentTask() const {
        return game::SequenceTaskManager::Instance->currentTask.get();
    }

    // Takes the store key, plants the seedlings, walks off and looks about.
    void playSomeAndSave() {
        find("Keys/StoreKey").getComponent<game::Item>()->interact(&inventory());
        ASSERT_EQ(currentTask(), &find("Canvas/PlayerCanvas/SideTaskPlant"));
        game::SequenceTaskManager::Instance->CompleteCurrentTask();
        // Switched on directly, since completing the task through the manager skips the planting
        // itself.
        find("House/PlantTask/Box").setActive(true);
        player().object().setPosition(kSavedPlace);
        player().object().setRotation(engine::fromEulerDegrees({0.0f, kSavedYaw, 0.0f}));
        // The pitch belongs to the camera and the yaw to the body, so they are set, and later
        // compared, separately.
        player().camera->setLocalRotation(engine::fromEulerDegrees({kSavedPitch, 0.0f, 0.0f}));
        click("Canvas/GameControllPanel/PauseButton");
        click("Canvas/PausePannel/SaveAndExit");
    }
    // Looks for the prefix instead of known names, so an entry added to the save later is covered
    // as well. "HasSaveGame" lies outside it and needs its own check.
    bool anySavedKeyLeft() {
        for (const auto& [key, value] : world.settings().entries())
            if (key.starts_with("SavedGame/")) return true;
        return false;
    }

    TestWorld world;
    ShippedGame shipped{world};
};

TEST_F(ShippedSavedGame, continueGoesOnWithTheKeysTheDoorsTheSideTaskAndThePlace) {
    playSomeAndSave();
    EXPECT_EQ(world.scene().name(), "LoadScene");
    // Opens the settings file afresh, so the value comes from disk; the settings in memory would
    // show it even if nothing had been written.
    EXPECT_EQ(engine::Settings(world.dataDir() / engine::Settings::kFileName).getInt("HasSaveGame"),
              1)
        << "committed with the save";

    enter("MainMenuSelection");
    click("Canvas/MainMenu/Play");
    ASSERT_TRUE(find("Canvas/ModeSelection/Continue").activeInHierarchy());
    click("Canvas/ModeSelection/Continue");
    ASSERT_EQ(world.scene().name(), "GamePlay");

    EXPECT_TRUE(inventory().hasItem(kStoreKey));
    EXPECT_EQ(game::GamePlayManager::Instance->Counter, 1);
    EXPECT_EQ(game::GamePlayManager::Instance->Quest->text, "Quest:Find The Main Door Key");
    EXPECT_EQ(find("House/Doors/Door4/Leaf").getComponent<game::Door>()->locksCount, 0);
    // The first task was completed before saving, so the second must be current and the first must
    // not come back.
    EXPECT_EQ(currentTask(), &find("Canvas/PlayerCanvas/SideTaskPack"));
    EXPECT_TRUE(find("House/PlantTask/Box").activeSelf());
    EXPECT_LT(glm::distance(player().object().position(), kSavedPlace), 1e-3f);
    EXPECT_NEAR(engine::toEulerDegrees(player().object().rotation()).y, kSavedYaw, 0.01f);
    EXPECT_NEAR(engine::toEulerDegrees(player().camera->localRotation()).x, kSavedPitch, 0.01f);
    // The restored player has to be able to move at once.
    EXPECT_FALSE(player().locked);
}

TEST_F(ShippedSavedGame, aNewGameForgetsTheSaveAndStartsAfresh) {
    playSomeAndSave();
    enter("MainMenuSelection");
    click("Canvas/MainMenu/Play");
    click("Canvas/ModeSelection/House");
    ASSERT_EQ(world.scene().name(), "GamePlay");
    EXPECT_FALSE(inventory().hasItem(kStoreKey));
    EXPECT_EQ(game::GamePlayManager::Instance->Counter, 0);
    EXPECT_EQ(world.settings().getInt("HasSaveGame"), 0);
    EXPECT_FALSE(anySavedKeyLeft());

    enter("MainMenuSelection");
    click("Canvas/MainMenu/Play");
    // With the save gone, the menu must not offer to continue.
    EXPECT_FALSE(find("Canvas/ModeSelection/Continue").activeInHierarchy());
}

TEST_F(ShippedSavedGame, aHouseStartedAnotherWayLeavesTheSaveWhereItIs) {
    playSomeAndSave();
    // Enters the house without choosing Continue, so nothing asks for the restore: the game starts
    // fresh and the save stays.
    enter("GamePlay");
    world.frames(2);
    EXPECT_FALSE(inventory().hasItem(kStoreKey));
    EXPECT_EQ(world.settings().getInt("HasSaveGame"), 1) << "still offered on the menu";
}

TEST_F(ShippedSavedGame, aSaveOfAnotherHouseIsNotPutBackInThisOne) {
    playSomeAndSave();
    EXPECT_EQ(world.settings().getInt("SavedGame/houseSeed", -1), 0)
        << "saved in the shipped house";
    // The save was made in house 0, the one still selected; changing its seed to 5 makes the two
    // disagree.
    world.settings().setInt("SavedGame/houseSeed", 5);
    // Sets the request directly instead of going through the menu, so that only the mismatch can
    // stop the restore.
    world.settings().setInt("ContinueSavedGame", 1);
    enter("GamePlay");
    world.frames(2);
    EXPECT_FALSE(inventory().hasItem(kStoreKey));
    EXPECT_TRUE(world.log.contains("GameControll: the saved game was played in House 5, not in "
                                   "The family house; it waits for that house"));
    EXPECT_EQ(world.settings().getInt("HasSaveGame"), 1);
}

TEST_F(ShippedSavedGame, theGameOverForgetsTheSave) {
    playSomeAndSave();
    enter("GamePlay");
    world.frames(2);
    game::GameControll::instance->Fail();
    // The save is gone a little over two seconds after the failure, once the game over has run its
    // course.
    world.advance(2.1);
    EXPECT_EQ(world.settings().getInt("HasSaveGame"), 0);
    EXPECT_FALSE(anySavedKeyLeft());
}

} // namespace
