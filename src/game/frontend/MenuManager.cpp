/*
 * Runs the main menu: its buttons call the operations registered in describe, which switch panels,
 * store choices and load scenes. Starting a game takes two steps. PlayGame or NewHouse stores a
 * house seed and opens the mode panel, and then NewGame, ContinueGame or SceneChanger loads the
 * level, so whatever the level is to read from the settings must be written before that load. The
 * sound and music buttons come in pairs, of which one is shown at a time.
 */
#include "game/frontend/MenuManager.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/WebOpener.h"
#include "engine/reflection/Describer.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/SceneRefs.h"
#include "game/audio/SoundManager.h"
#include "game/frontend/AudioSwitches.h"
#include "game/houses/ProvenHouses.h"
#include "game/level/FlowKeys.h"
#include "game/level/HouseInForce.h"
#include "game/level/SavedGame.h"
#include "services/AdService.h"

#include <fmt/format.h>

namespace game {

namespace {

// The volume the music switch gives the background music back.
constexpr float kMusicOnVolume = 1.0f;

} // namespace

engine::Ref<MenuManager> MenuManager::Instance;

void MenuManager::describe(engine::Describer& d) {
    d.field("MainMenu", MainMenu);
    d.field("Exitpannel", Exitpannel);
    d.field("Modeselection", Modeselection);
    d.field("btnclick", btnclick);
    d.field("soundonbtn", soundonbtn);
    d.field("soundofbtn", soundofbtn);
    d.field("musiconbtn", musiconbtn);
    d.field("musicofbtn", musicofbtn);
    d.field("continuebtn", continuebtn);
    d.field("newhousebtn", newhousebtn);
    d.field("houselabel", houselabel);
    d.field("developerPage", developerPage);
    d.field("storePage", storePage);
    d.field("privacyPage", privacyPage);
    d.operation<MenuManager, const std::string&>("SceneLoader", &MenuManager::SceneLoader);
    d.operation("BtnClick", &MenuManager::BtnClick);
    d.operation("PlayGame", &MenuManager::PlayGame);
    d.operation("NewHouse", &MenuManager::NewHouse);
    d.operation("Home", &MenuManager::Home);
    d.operation("SceneChanger", &MenuManager::SceneChanger);
    d.operation("ContinueGame", &MenuManager::ContinueGame);
    d.operation("NewGame", &MenuManager::NewGame);
    d.operation("ModeChanger", &MenuManager::ModeChanger);
    d.operation("More", &MenuManager::More);
    d.operation("RateUs", &MenuManager::RateUs);
    d.operation("Priavcy", &MenuManager::Priavcy);
    d.operation("ExitGame", &MenuManager::ExitGame);
    d.operation("No", &MenuManager::No);
    d.operation("yes", &MenuManager::yes);
    d.operation("MusicOn", &MenuManager::MusicOn);
    d.operation("MusicOf", &MenuManager::MusicOf);
    d.operation("SoundOn", &MenuManager::SoundOn);
    d.operation("SoundOf", &MenuManager::SoundOf);
}

engine::Refusal MenuManager::checkFields() const {
    // The pages are tested in turn and the first bad one is reported. An empty address fails too,
    // as does one with a space, tab or line break anywhere in it.
    for (const auto& [name, page] :
         {std::pair{"developerPage", &developerPage}, std::pair{"storePage", &storePage},
          std::pair{"privacyPage", &privacyPage}})
        if (!page->starts_with("https://") || page->find_first_of(" \t\r\n") != std::string::npos)
            return engine::Refusal(
                fmt::format("{}: expected an https:// address, got \"{}\"", name, *page));
    return engine::Refusal::none();
}

void MenuManager::awake() {
    // The first menu keeps its place: a later one removes its own object and leaves Instance
    // alone.
    if (Instance && Instance != this) {
        object().destroy();
        return;
    }
    Instance = this;
    engine::Log::info("Play");
}

// The switches as the player left them on an earlier run.
void MenuManager::start() {
    const bool music = AudioSwitches::musicOn(engine());
    // The button shown is the one that changes the setting, so with music on the player sees
    // musicofbtn.
    setShown(musicofbtn, music);
    setShown(musiconbtn, !music);
    const bool sound = AudioSwitches::soundOn(engine());
    setShown(soundofbtn, sound);
    setShown(soundonbtn, !sound);
    setShown(continuebtn, settings().getInt(flowkeys::kHasSaveGame) == 1);
    ProvenHouses& proven = engine().services().get<ProvenHouses>();
    // With no proven seeds the button stays in view but cannot be pressed.
    if (newhousebtn) newhousebtn->interactable = !proven.seeds().empty();
    if (const std::string why = proven.tellWhyNone(); !why.empty())
        engine::Log::warning("{}; the menu offers no new house", why);
}

void MenuManager::SceneLoader(const std::string& loadScn) {
    BtnClick();
    engine().scenes().load(loadScn);
}

void MenuManager::BtnClick() {
    if (btnclick) btnclick->play();
}

void MenuManager::PlayGame() {
    // Seed 0 stands for the plain house, which chooseHouse labels without a house name.
    chooseHouse(0);
}

// Drawn among the proven seeds, so the house is fair and there at once.
void MenuManager::NewHouse() {
    const auto& seeds = engine().services().get<ProvenHouses>().seeds();
    // Besides having nothing to offer, an empty list would make the remainder below divide by
    // zero.
    if (seeds.empty()) return;
    // The remainder keeps the index in range: a draw of 17 among 5 seeds takes entry 2.
    chooseHouse(seeds[engine().random()() % seeds.size()]);
}

void MenuManager::chooseHouse(std::uint32_t seed) {
    // The settings hold an int, so a seed above its range is stored as a negative number with the
    // same bits: 4294967295 becomes -1, and casting back to 32 unsigned bits gives the seed again.
    settings().setInt(flowkeys::kHouseSeed, static_cast<int>(seed));
    if (houselabel)
        houselabel->text = seed == 0 ? std::string("The house: a new game")
                                     : fmt::format("{}: a new game", houseName(seed));
    BtnClick();
    // The level is not loaded yet; that waits for a choice on the mode panel.
    setShown(Modeselection, true);
    Home();
}

// Clicks and requests an interstitial ad; it changes no panel, which is why chooseHouse can end
// with it.
void MenuManager::Home() {
    BtnClick();
    engine().services().get<services::AdService>().requestInterstitial();
}

void MenuManager::SceneChanger() {
    BtnClick();
    engine().scenes().load("GamePlay");
}

// The house level puts the saved game back as it starts, in the house it was played in.
void MenuManager::ContinueGame() {
    settings().setInt(flowkeys::kContinueSavedGame, 1);
    // Replaces the seed that chooseHouse stored on the way here, and must do so before
    // SceneChanger asks for the level.
    settings().setInt(flowkeys::kHouseSeed, settings().getInt(flowkeys::kSavedHouseSeed));
    SceneChanger();
}

void MenuManager::NewGame() {
    // The save is cleared before the level is asked for, not after.
    clearSavedGame(settings());
    SceneChanger();
}

void MenuManager::ModeChanger() {
    BtnClick();
}

void MenuManager::More() {
    BtnClick();
    openPage(developerPage);
}

void MenuManager::RateUs() {
    BtnClick();
    openPage(storePage);
}

void MenuManager::Priavcy() {
    BtnClick();
    openPage(privacyPage);
}

// The address goes out as it stands; its form was tested in checkFields.
void MenuManager::openPage(const std::string& address) {
    engine().services().get<engine::WebPages>().open(address);
}

// Asks first: the panel opened here leads to yes, which quits, or to No, which brings the main
// menu back.
void MenuManager::ExitGame() {
    BtnClick();
    setShown(Exitpannel, true);
    setShown(MainMenu, false);
}

void MenuManager::No() {
    BtnClick();
    setShown(Exitpannel, false);
    setShown(MainMenu, true);
}

void MenuManager::yes() {
    BtnClick();
    engine().quit();
}

void MenuManager::MusicOn() {
    // The volume is set directly, then setMusic stores the switch and applies the options last.
    SoundManager::SetMusicVolume(kMusicOnVolume);
    setShown(musicofbtn, true);
    setShown(musiconbtn, false);
    AudioSwitches::setMusic(engine(), true);
}

void MenuManager::MusicOf() {
    SoundManager::SetMusicVolume(0.0f);
    setShown(musicofbtn, false);
    setShown(musiconbtn, true);
    // Storing the switch lets start show musiconbtn on a later run.
    AudioSwitches::setMusic(engine(), false);
}

void MenuManager::SoundOn() {
    setShown(soundofbtn, true);
    setShown(soundonbtn, false);
    // Sound has no volume call of its own here; the stored switch and the options applied after it
    // do the work.
    AudioSwitches::setSound(engine(), true);
}

void MenuManager::SoundOf() {
    setShown(soundofbtn, false);
    setShown(soundonbtn, true);
    AudioSwitches::setSound(engine(), false);
}

} // namespace game
