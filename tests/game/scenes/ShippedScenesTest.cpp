/*
 * Runs the game's shipped scenes by name and checks that they are wired together as the code
 * expects. A test enters a scene, finds objects by path, clicks their buttons or calls a game
 * singleton, lets test time pass, and then reads active flags, texts, stored integers or the log.
 * The world and the game built on it are shared by the steps of one test and made anew for the
 * next. Stored values have to be in place before the scene that reads them is entered. Lookups are
 * repeated after a scene change, because objects found earlier belong to the scene that was left.
 */
#include "engine/audio/AudioSource.h"
#include "engine/reflection/Describer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/diagnostics/fpsDisplay.h"
#include "game/frontend/GameDataManager.h"
#include "game/level/GameControll.h"
#include "game/level/GamePlayManager.h"
#include "game/mother/Enemy.h"
#include "game/tasks/SequenceTaskManager.h"
#include "kit/PlayerController.h"
#include "services/TouchInput.h"
#include "support/ShippedGame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using game::GameControll;

// Names every reference field of a component that points at nothing.
class UnassignedReferences final : public engine::Describer {
public:
    // Filled in visiting order. An element of a list appears under the list's name and its index,
    // for example "PlayerPosition[1]".
    std::vector<std::string> names;

protected:
    // Handles two kinds of value, a single reference and a list, and passes over the rest, so
    // numbers and texts do not show up in the names.
    void visitField(std::string_view name, engine::FieldValue value) override {
        if (auto* ref = std::get_if<engine::RefSlot*>(&value)) {
            if (!(*ref)->targetObject()) names.emplace_back(name);
        } else if (auto* list = std::get_if<engine::ListSlot*>(&value)) {
            for (std::size_t i = 0; i < (*list)->size(); ++i)
                (*list)->element(i, [&](engine::FieldValue element) {
                    // The element goes back through the same method, so a reference inside a list
                    // is judged like a plain one, and a list inside a list would collect a second
                    // index.
                    visitField(fmt::format("{}[{}]", name, i), element);
                });
        }
    }
};

// The game's own title and house scenes, read through the catalog as a run reads them.
class ShippedScenes : public ::testing::Test {
protected:
    void enter(const char* scene) { shipped.enter(scene); }
    SceneObject& find(const std::string& path) { return shipped.find(path); }
    // The object at the path must carry a Button, as the component is used without a check. The
    // click runs the handler directly, without any touch position.
    void click(const std::string& path) { find(path).getComponent<engine::Button>()->click(); }
    // Compares the full positions, height included, and allows a ten-thousandth of a unit for
    // rounding. Both objects are looked up on each call, so it can be used after a scene change.
    bool standsAt(const std::string& anchor) {
        const SceneObject& player = find("Player");
        return glm::distance(player.position(), find(anchor).position()) < 1e-4f;
    }
    float timeScale() { return world.engine().time().timeScale(); }

    // Declared before the game, which is constructed from a reference to it. Members are built in
    // this order and destroyed in reverse, so the world outlives the game.
    TestWorld world;
    ShippedGame shipped{world};
};

TEST_F(ShippedScenes, theTitleKeepsTheSoundRegistryPlayingTheMusic) {
    // No scene has been entered by the test yet, so the registry must come from what the fixture's
    // construction already ran.
    ASSERT_TRUE(game::SoundManager::Instance);
    EXPECT_TRUE(world.log.contains("KB"));
    enter("GamePlay");
    // Taken after the scene change, so the checks below concern the registry that is current in
    // the house.
    game::SoundManager& sounds = *game::SoundManager::Instance;
    EXPECT_TRUE(sounds.object().getComponent<engine::AudioSource>()->isPlaying());
    sounds.PlayOneShot("CutSfx");
    // A name the registry does not know would leave this line in the log, so a count of zero shows
    // that the sound was found.
    EXPECT_EQ(world.log.count("Sound 'CutSfx' not found!"), 0u);
}

// Every later scene finds what the title, the first scene, made.
TEST_F(ShippedScenes, theTitlesLongLivedObjectsAreThereInEveryLaterScene) {
    for (const char* scene :
         {"LoadScene", "MainMenuSelection", "CharacterSelection", "GamePlay", "PunishmentLevel"}) {
        enter(scene);
        EXPECT_TRUE(game::SoundManager::Instance) << scene;
        EXPECT_TRUE(game::SequenceTaskManager::Instance) << scene;
        EXPECT_TRUE(game::GameDataManager::Instance) << scene;
        // Searched among the kept objects and not in the current scene, which shows that the
        // overlay outlives the change of scene.
        const engine::SceneObject* overlay =
            world.engine().scenes().kept().find("Persistent/FrameTime");
        // Stops the test here, since the next line goes through the pointer.
        ASSERT_NE(overlay, nullptr) << scene;
        EXPECT_NE(overlay->getComponent<game::fpsDisplay>(), nullptr);
    }
}

// The boy's figures wear his four shared materials, so a skin shows on each:
// the house's as the boy's model in his shirt (its other parts name the rest),
// the preview as one part each.
TEST_F(ShippedScenes, theIntrosTheEndingsAndThePreviewsBoyWearTheBoysMaterials) {
    enter("GamePlay");
    for (const char* boy : {"Cutscene/Boy", "Cutscene/Boy2", "EndScene/Boy", "EndScene/Boy2"}) {
        const auto* figure = find(boy).getComponent<engine::Renderer>();
        ASSERT_NE(figure, nullptr) << boy;
        EXPECT_EQ(figure->model, "Boy") << boy;
        EXPECT_EQ(figure->material, "BoyShirt") << boy;
    }
    enter("CharacterSelection");
    // Collected in the order of the part names, so the comparison below also ties each material to
    // its own part.
    std::vector<std::string> materials;
    for (const char* part : {"Trousers", "Shirt", "Shoes", "Hair"})
        materials.push_back(
            find(std::string("Preview/") + part).getComponent<engine::Renderer>()->material);
    EXPECT_EQ(materials,
              (std::vector<std::string>{"BoyTrousers", "BoyShirt", "BoyShoes", "BoyHair"}));
}

TEST_F(ShippedScenes, houseControllerHasEveryReferenceAssigned) {
    enter("GamePlay");
    ASSERT_TRUE(GameControll::instance);
    UnassignedReferences unassigned;
    unassigned.describe(*GameControll::instance);
    // Compared with an empty list instead of asking for emptiness, so a failure prints the names
    // of the fields left unassigned.
    EXPECT_EQ(unassigned.names, std::vector<std::string>{});
    // An empty list has no elements to visit and would pass the check above, so the lengths are
    // checked on their own.
    EXPECT_EQ(GameControll::instance->PlayerPosition.size(), 3u);
    EXPECT_EQ(GameControll::instance->father_lvlposition.size(), 2u);
}

// Both quest lines are the level designer's: the first on the line itself, the next on the board.
TEST_F(ShippedScenes, theHousesQuestLinesComeFromItsSceneFile) {
    enter("GamePlay");
    ASSERT_TRUE(game::GamePlayManager::Instance);
    EXPECT_EQ(game::GamePlayManager::Instance->Quest->text, "Quest:Find The Store Key");
    EXPECT_EQ(game::GamePlayManager::Instance->mainDoorQuest, "Quest:Find The Main Door Key");
}

// No returning player is stored here, and that is what makes this the first start. The intro is
// left to run out, while the next test cuts it short.
TEST_F(ShippedScenes, firstHouseStartPlaysTheIntroWithThePlayObjectsHidden) {
    enter("GamePlay");
    world.frames(1);
    EXPECT_TRUE(find("Canvas/SkipPannel").activeSelf());
    EXPECT_TRUE(find("Cutscene").activeSelf());
    EXPECT_FALSE(find("Player").activeSelf());
    EXPECT_FALSE(find("Mother").activeSelf());
    // Long enough for the intro to end by itself. Afterwards the player is back, the skip panel is
    // gone and "play" is stored as 1.
    world.advance(11.0);
    EXPECT_TRUE(find("Player").activeSelf());
    EXPECT_FALSE(find("Canvas/SkipPannel").activeSelf());
    EXPECT_EQ(world.settings().getInt("play"), 1);
}

TEST_F(ShippedScenes, skippingTheIntroBringsTheMotherBackAndReleasesThePlayerAtTheSpawn) {
    enter("GamePlay");
    world.frames(1);
    // No frame runs after this click, so everything checked below has to happen within the
    // button's own handler.
    click("Canvas/SkipPannel/SkipButton");
    ASSERT_TRUE(game::Enemy::Instance);
    // Looks at the parents too, so a mother who is switched on under a hidden parent would still
    // fail.
    EXPECT_TRUE(game::Enemy::Instance->object().activeInHierarchy());
    EXPECT_TRUE(standsAt("SpawnPoint"));
    EXPECT_FALSE(find("Player").getComponent<kit::PlayerController>()->locked);
    EXPECT_TRUE(find("Canvas/Key").activeSelf());
    EXPECT_FALSE(world.engine().services().get<services::TouchInput>().cursorVisible());
}

TEST_F(ShippedScenes, houseButtonsDriveThePauseMenusAndTheGun) {
    // Must come before the scene is entered, so the house starts with the stored values and the
    // play objects are not hidden by the intro.
    shipped.storeReturningPlayer();
    enter("GamePlay");
    click("Canvas/GameControllPanel/PauseButton");
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(find("Canvas/PausePannel").activeSelf());
    click("Canvas/PausePannel/Resume");
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(find("Canvas/PausePannel").activeSelf());

    // "PausePannel" and "PausePanel" are two different objects. The first is the pause menu, which
    // stops time; the second is opened by the settings button. Mixing up the spellings checks the
    // wrong panel.
    click("Canvas/PlayerCanvas/SettingsButton");
    EXPECT_TRUE(find("Canvas/PausePanel").activeSelf());
    click("Canvas/PausePanel/Close");
    EXPECT_FALSE(find("Canvas/PausePanel").activeSelf());

    // The gun and the dot trade places: showing one has to hide the other.
    click("Canvas/PlayerCanvas/GunButton");
    EXPECT_TRUE(find("Player/Camera/Gun").activeSelf());
    EXPECT_FALSE(find("Canvas/PlayerCanvas/Dot").activeSelf());
}

TEST_F(ShippedScenes, theSettingsClosedOverThePauseMenuLeaveTheGamePaused) {
    shipped.storeReturningPlayer();
    enter("GamePlay");
    click("Canvas/GameControllPanel/PauseButton");
    click("Canvas/PlayerCanvas/SettingsButton");
    click("Canvas/PausePanel/Close");
    // Closing the settings must not start time again while the pause menu beneath is still open.
    // The scale stays at 0 until Resume sets it back to 1.
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(find("Canvas/PausePannel").activeSelf());
    click("Canvas/PausePannel/Resume");
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

TEST_F(ShippedScenes, theLevelCompletePanelLeadsToTheHouseAgain) {
    shipped.storeReturningPlayer();
    enter("GamePlay");
    GameControll::instance->LevelComplete();
    // The panel comes up with a delay after the level is completed, and this wait reaches just
    // past it.
    world.advance(11.1);
    ASSERT_TRUE(find("Canvas/LevelCompletePanel").activeSelf());
    click("Canvas/LevelCompletePanel/Restart");
    // Lets the restart take effect before the house is examined. The checks below find the player
    // again by path and do not reuse anything from before the click.
    world.frames(2);
    EXPECT_FALSE(find("Canvas/LevelCompletePanel").activeSelf());
    EXPECT_TRUE(find("Player").activeSelf());
    EXPECT_TRUE(standsAt("SpawnPoint"));
    EXPECT_FALSE(find("Player").getComponent<kit::PlayerController>()->locked);
}

TEST_F(ShippedScenes, caughtPlayerServesTheFirstChoreInThePunishmentLevel) {
    enter("GamePlay");
    GameControll::instance->PunishmentMisssion();
    // The catch leads to the other scene after a delay, so the scene's name is checked once two
    // seconds have passed. One more frame follows before the placement is checked.
    world.advance(2.0);
    ASSERT_EQ(world.scene().name(), "PunishmentLevel");
    world.frames(1);
    EXPECT_TRUE(standsAt("Chores/FeetPosition"));
    // Compares addresses: the singleton must be the controller of the scene now running, not the
    // one of the house that was left.
    EXPECT_EQ(&GameControll::instance->object(), &find("GameController"));
}

} // namespace
