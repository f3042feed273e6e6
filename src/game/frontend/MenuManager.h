#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

#include <cstdint>
#include <string>

namespace engine {
class AudioSource;
class Button;
class Text;
} // namespace engine

namespace game {

// The main menu's buttons: play, scenes by name, the exit dialog, three web
// pages and the music and sound switches. The switches are stored ("music",
// "sound": 1 on, 0 off) and shown as stored when the menu starts; an absent
// key reads as on, as on a first run. The mode selection offers Continue
// while a saved game waits ("HasSaveGame" 1); a new game forgets it. "Play"
// goes to the shipped house, "New house" to one drawn from a proven seed
// (dimmed when there are none), and the selection says which.
class MenuManager : public engine::Component {
public:
    static engine::Ref<MenuManager> Instance;

    engine::Ref<engine::SceneObject> MainMenu;
    engine::Ref<engine::SceneObject> Exitpannel;
    engine::Ref<engine::SceneObject> Modeselection;
    engine::Ref<engine::AudioSource> btnclick;
    engine::Ref<engine::SceneObject> soundonbtn;
    engine::Ref<engine::SceneObject> soundofbtn;
    engine::Ref<engine::SceneObject> musiconbtn;
    engine::Ref<engine::SceneObject> musicofbtn;
    engine::Ref<engine::SceneObject> continuebtn;
    engine::Ref<engine::Button> newhousebtn;
    // The selection's new game, named after the house it plays.
    engine::Ref<engine::Text> houselabel;
    // The pages More, RateUs and Priavcy open; the game's own, never a player's.
    std::string developerPage = "https://play.google.com/store/apps/developer?id=Sneakout+Games";
    std::string storePage = "https://play.google.com/store/apps/details?id=games.sneakout";
    std::string privacyPage = "https://sneakout.games/privacy";

    void describe(engine::Describer& d) override;
    // Each page an https address, which no opener takes for an option or a file.
    engine::Refusal checkFields() const override;

    void SceneLoader(const std::string& loadScn);
    void BtnClick();
    void PlayGame();
    void NewHouse();
    void Home();
    void SceneChanger();
    void ContinueGame();
    void NewGame();
    void ModeChanger();
    void More();
    void RateUs();
    void Priavcy();
    void ExitGame();
    void No();
    void yes();
    void MusicOn();
    void MusicOf();
    void SoundOn();
    void SoundOf();

protected:
    void awake() override;
    void start() override;

private:
    void openPage(const std::string& address);
    void chooseHouse(std::uint32_t seed);
};

} // namespace game
