/*
 * Checks the main menu: its panels, starting and continuing a house, the web pages, the music and
 * sound switches, and a second menu in the same scene. The fixture builds the menu with its
 * panels, buttons and a sound registry, and the tests press buttons by calling the methods behind
 * them. Results are read from panel flags, settings, volumes, the log and the count of ad
 * requests. A recording opener takes the place of the real one before any scene starts, so
 * addresses are collected instead of opened. Settings carry over from one open() to the next
 * within a test, which is how a later start is tried.
 */
#include "game/frontend/MenuManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/Systems.h"
#include "engine/platform/WebOpener.h"
#include "engine/reflection/Operations.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/houses/ProvenHouses.h"
#include "services/AdService.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Scene;
using engine::SceneObject;
using game::MenuManager;

// Keeps the addresses it was asked to open.
class RecordingOpener : public engine::WebOpener {
public:
    engine::Refusal open(const std::string& address) override {
        opened.push_back(address);
        // Reports success, so the menu carries on as if the page had opened.
        return engine::Refusal::none();
    }
    std::vector<std::string> opened;
};

// A menu with its panels, its four switch buttons, a click and the sound
// registry playing the music and an effect.
class Menu : public ::testing::Test {
protected:
    void SetUp() override {
        world.engine().services().get<engine::WebPages>().setOpener(opener);
        // Empty, because the tests only need a scene of this name for the menu to load.
        world.addScene("GamePlay", [](Scene&) {});
    }
    void open() {
        // Some tests open the menu twice, and panel() must not find objects of the scene before.
        panels.clear();
        world.start([this](Scene& s) {
            auto& sounds = s.createObject("Sounds").addComponent<game::SoundManager>();
            sounds.sounds = {
                {"BG", &world.engine().audio().addClip("Music", 60.0f), 1.0f, true, false},
                {"CutSfx", &world.engine().audio().addClip("Cut", 0.5f), 1.0f, false, false}};
            SceneObject& object = s.createObject("Menu");
            click = &object.addComponent<engine::AudioSource>();
            click->clip = &world.engine().audio().addClip("Click", 0.1f);
            menu = &object.addComponent<MenuManager>();
            for (const char* name :
                 {"MainMenu", "Exit", "Modes", "SoundOn", "SoundOff", "MusicOn", "MusicOff"})
                panels.push_back(&s.createObject(name));
            menu->MainMenu = *panel("MainMenu");
            menu->Exitpannel = *panel("Exit");
            menu->Modeselection = *panel("Modes");
            menu->soundonbtn = *panel("SoundOn");
            menu->soundofbtn = *panel("SoundOff");
            menu->musiconbtn = *panel("MusicOn");
            menu->musicofbtn = *panel("MusicOff");
            menu->btnclick = *click;
            newHouse = &s.createObject("NewHouse").addComponent<engine::Button>();
            menu->newhousebtn = *newHouse;
            houseLabel = &s.createObject("HouseLabel").addComponent<engine::Text>();
            menu->houselabel = *houseLabel;
            // Both start hidden, so a test that later finds one shown knows that a button call did
            // it.
            panel("Exit")->setActive(false);
            panel("Modes")->setActive(false);
        });
        world.frames(1);
    }
    SceneObject* panel(const std::string& name) const {
        for (SceneObject* found : panels)
            if (found->name() == name) return found;
        return nullptr;
    }
    bool shown(const std::string& name) const { return panel(name)->activeSelf(); }
    engine::AudioSystem& audio() { return world.engine().audio(); }
    // A running total of requests: twenty presses of a button that asks for one each read 20.
    int ads() {
        return world.engine().services().get<services::AdService>().interstitialRequests();
    }

    // The seeds the menu's new houses are drawn from.
    void prove(const std::string& seeds) {
        const auto file = world.dataDir() / "proven.json";
        // The stream is a temporary, so it is flushed and closed at the end of this statement. A
        // named stream could still hold the text in its buffer when load() reads the file.
        std::ofstream(file) << seeds;
        ASSERT_EQ(world.engine().services().get<game::ProvenHouses>().load(file).reason(), "");
    }

    TestWorld world;
    engine::Button* newHouse = nullptr;
    engine::Text* houseLabel = nullptr;
    // Shared with the engine, so the test can still read the recorded addresses after handing it
    // over.
    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
    MenuManager* menu = nullptr;
    engine::AudioSource* click = nullptr;
    std::vector<SceneObject*> panels;
};

TEST_F(Menu, exitThenNoRestoresTheMenuAndYesQuits) {
    open();
    menu->ExitGame();
    EXPECT_TRUE(shown("Exit"));
    EXPECT_FALSE(shown("MainMenu"));
    menu->No();
    EXPECT_FALSE(shown("Exit"));
    EXPECT_TRUE(shown("MainMenu"));
    // Checked before yes() is called, to show that neither leaving the menu nor coming back to it
    // asks to quit.
    EXPECT_FALSE(world.engine().quitRequested());
    menu->yes();
    EXPECT_TRUE(world.engine().quitRequested());
}

TEST_F(Menu, playShowsTheModesAndAsksForAnAdAndTheHouseButtonLoadsTheHouse) {
    open();
    menu->PlayGame();
    EXPECT_TRUE(shown("Modes"));
    EXPECT_EQ(ads(), 1);
    EXPECT_TRUE(click->isPlaying());
    menu->SceneChanger();
    // The load is given a frame to take effect before the current scene is looked at.
    world.frames(1);
    EXPECT_EQ(world.scene().name(), "GamePlay");
}

TEST_F(Menu, newHouseStoresAProvenSeedNamesItAndShowsTheModesAsPlayDoes) {
    prove("[17, 4242]");
    open();
    EXPECT_TRUE(newHouse->interactable);
    std::set<int> drawn;
    // Repeated so that both seeds turn up. If the draws are even and independent, all twenty give
    // the same seed only about twice in a million runs.
    for (int press = 0; press < 20; ++press) {
        menu->NewHouse();
        const int seed = world.settings().getInt("HouseSeed");
        drawn.insert(seed);
        EXPECT_EQ(houseLabel->text, fmt::format("House {}: a new game", seed));
    }
    EXPECT_EQ(drawn, (std::set<int>{17, 4242}));
    EXPECT_TRUE(shown("Modes"));
    EXPECT_EQ(ads(), 20);

    menu->PlayGame();
    // The fallback of -1 proves that 0 was really stored, since a missing key would read as -1.
    EXPECT_EQ(world.settings().getInt("HouseSeed", -1), 0) << "Play is the shipped house";
    EXPECT_EQ(houseLabel->text, "The house: a new game");
}

TEST_F(Menu, withoutProvenSeedsNewHouseIsDimmedDoesNothingAndTheRunSaysWhyOnce) {
    // No seed file has been written to the data directory, so this load fails and leaves its
    // warning in the log.
    world.engine().services().get<game::ProvenHouses>().loadFrom(world.dataDir());
    open();
    EXPECT_FALSE(newHouse->interactable);
    // Called directly although the button is dimmed, because the method itself must also do
    // nothing: no seed stored, no panel changed.
    menu->NewHouse();
    EXPECT_FALSE(world.settings().hasKey("HouseSeed"));
    EXPECT_FALSE(shown("Modes"));
    // Opening again shows that the warning belongs to the run and not to each menu. Only its start
    // and end are compared, which leaves the middle of the message free to vary.
    open();
    std::vector<std::string> warnings;
    for (const auto& line : world.log.lines())
        if (line.level == engine::LogLevel::Warning) warnings.push_back(line.text);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings.front().starts_with("proven.json: cannot open")) << warnings.front();
    EXPECT_TRUE(warnings.front().ends_with("; the menu offers no new house")) << warnings.front();
}

TEST_F(Menu, continueGoesBackToTheHouseTheSaveWasPlayedIn) {
    open();
    world.settings().setInt("SavedGame/houseSeed", 4242);
    // Playing first sets the house seed to 0, so the 4242 found afterwards must have been copied
    // from the save by ContinueGame().
    menu->PlayGame();
    menu->ContinueGame();
    EXPECT_EQ(world.settings().getInt("HouseSeed"), 4242);
    EXPECT_EQ(world.settings().getInt("ContinueSavedGame"), 1);
}

TEST_F(Menu, theThreePagesOpenTheGamesOwnAddressesThroughTheOpener) {
    open();
    menu->More();
    menu->RateUs();
    menu->Priavcy();
    // The opened addresses must match the menu's own fields in the order of the calls, so a button
    // wired to another page fails.
    EXPECT_EQ(opener->opened,
              (std::vector<std::string>{menu->developerPage, menu->storePage, menu->privacyPage}));
    for (const std::string& page : opener->opened)
        EXPECT_TRUE(page.starts_with("https://")) << page;
}

TEST_F(Menu, aPageThatIsNoHttpsAddressRefusesTheScene) {
    // A bare component, whose default addresses pass the check. Only storePage is changed
    // afterwards, first to a text without the https prefix and then to an address with a space in
    // it.
    MenuManager manager;
    EXPECT_EQ(manager.checkFields().reason(), "");
    manager.storePage = "--help";
    EXPECT_EQ(manager.checkFields().reason(),
              "storePage: expected an https:// address, got \"--help\"");
    manager.storePage = "https://example.org/a b";
    EXPECT_NE(manager.checkFields().reason(), "");
}

struct Press {
    const char* name;
    // The operation its button calls.
    const char* press;
    const char* key;
    int stored;
    // Each button is named after what pressing it does, so with the music off it is "MusicOn" that
    // shows.
    const char* shownButton;
    const char* hiddenButton;
    float musicGain;
    float effectsGain;
};

class MenuSwitch : public Menu, public ::testing::WithParamInterface<Press> {};

// Pressed twice, a switch writes the same again and shows the same button.
TEST_P(MenuSwitch, pressedTwiceStoresItsStateAndTheAudioHearsIt) {
    const Press& p = GetParam();
    open();
    for (int time = 0; time < 2; ++time) {
        // The operation is called by its name, so the test also fails if the menu does not offer
        // it under that name.
        engine::Operations::call(*menu, p.press);
        EXPECT_EQ(world.settings().getInt(p.key, -1), p.stored);
        EXPECT_TRUE(shown(p.shownButton));
        EXPECT_FALSE(shown(p.hiddenButton));
        EXPECT_FLOAT_EQ(audio().musicVolume(), p.musicGain);
        EXPECT_FLOAT_EQ(audio().effectsVolume(), p.effectsGain);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Switches, MenuSwitch,
    ::testing::Values(Press{"music off", "MusicOf", "music", 0, "MusicOn", "MusicOff", 0.0f, 1.0f},
                      Press{"music on", "MusicOn", "music", 1, "MusicOff", "MusicOn", 1.0f, 1.0f},
                      Press{"sound off", "SoundOf", "sound", 0, "SoundOn", "SoundOff", 1.0f, 0.0f},
                      Press{"sound on", "SoundOn", "sound", 1, "SoundOff", "SoundOn", 1.0f, 1.0f}),
    CaseName());

TEST_F(Menu, musicOffSilencesTheMusicWhateverALevelSetsItToAndLeavesTheEffects) {
    open();
    menu->MusicOf();
    EXPECT_TRUE(world.log.contains("Volume of BG set to 0"));
    // Setting a level's volume while the switch is off must not bring the music back. Once it is
    // on again the effective volume is 1 and not 0.7, so MusicOn() does not keep the level set in
    // between.
    game::SoundManager::SetMusicVolume(0.7f);
    const auto* music = game::SoundManager::Instance->object().getComponent<engine::AudioSource>();
    EXPECT_EQ(music->effectiveVolume(), 0.0f);
    EXPECT_FLOAT_EQ(click->effectiveVolume(), 1.0f);
    menu->MusicOn();
    EXPECT_TRUE(world.log.contains("Volume of BG set to 1"));
    EXPECT_FLOAT_EQ(music->effectiveVolume(), 1.0f);
}

TEST_F(Menu, soundOffSilencesTheEffectsAndLeavesTheMusic) {
    open();
    menu->SoundOf();
    const auto* music = game::SoundManager::Instance->object().getComponent<engine::AudioSource>();
    EXPECT_FLOAT_EQ(music->effectiveVolume(), 1.0f);
    EXPECT_EQ(click->effectiveVolume(), 0.0f);
}

TEST_F(Menu, theSwitchesShowTheirStoredStateAtTheNextStart) {
    open();
    EXPECT_TRUE(shown("MusicOff")) << "a first run has the music on";
    EXPECT_TRUE(shown("SoundOff"));
    menu->MusicOf();
    menu->SoundOf();
    // Builds a new menu over the same settings, so the buttons shown now come from the stored
    // values and not from the presses.
    open();
    EXPECT_TRUE(shown("MusicOn"));
    EXPECT_FALSE(shown("MusicOff"));
    EXPECT_TRUE(shown("SoundOn"));
    EXPECT_FALSE(shown("SoundOff"));
}

TEST_F(Menu, aSecondMenuManagerRemovesItsObjectAndTheFirstIsPublished) {
    open();
    world.start([this](Scene& s) {
        // Added before the late one, so it wakes first and must be the one published. Neither menu
        // has its fields filled in, so starting must also cope with empty references.
        menu = &s.createObject("Menu").addComponent<MenuManager>();
        s.createObject("LateMenu").addComponent<MenuManager>();
    });
    world.frames(1);
    EXPECT_EQ(MenuManager::Instance.get(), menu);
    EXPECT_EQ(world.scene().find("LateMenu"), nullptr);
    // The first line comes from open() and the second from this scene, so the removed menu logs
    // none.
    EXPECT_EQ(world.log.count("Play"), 2u) << "one for each scene's menu";
}

} // namespace
