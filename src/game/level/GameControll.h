#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"
#include "engine/sequence/Sequence.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class Slider;
class Text;
struct AudioClip;
} // namespace engine

namespace kit {
class PlayerController;
class SavedGameLoader;
} // namespace kit

namespace game {

class LevelEnemy;

// The controller of a level: starts it from the flow keys, places and
// releases the player, and owns pause, settings, restart, exit, game over,
// win, the two punishment starts, the key bar, the gun toggle, the hint, and
// the intro and ending cutscenes.
//
// The intro on a first run: a level that sets `introOnFirstRun` plays the
// intro (`StartScene`) instead of the no-intro start when it starts with
// "try" 0 and "play" 0, that is on a first run and after the level was
// completed; its end and skipping it both write "play" 1, so the next start
// goes without it. Such a level authors the player, `playercanvas`,
// `momdummy`, `Door8`, `FatherSounds`, `Cutscene`, `Cutpannel` and
// `Skip_pannel` hidden: the intro shows what it needs and hands over to play
// as the no-intro start does. Such a level starting with "try" 1 (the last
// run ended inside the punishment level) shows them as the no-intro start does.
class GameControll : public engine::Component {
public:
    // The controller of the level that started last.
    static engine::Ref<GameControll> instance;

    engine::Ref<kit::PlayerController> player;
    engine::Ref<LevelEnemy> enemy;
    engine::Ref<engine::SceneObject> playerSpawnPoint;

    bool hideCursor = false;
    bool introOnFirstRun = false;
    engine::Ref<engine::SceneObject> gameControllPanel;
    engine::Ref<engine::SceneObject> pausePanel;
    engine::Ref<engine::SceneObject> gameOverPanel;
    engine::Ref<engine::SceneObject> gameWinPanel;
    engine::Ref<engine::Slider> volumeSlider;
    engine::Ref<engine::Slider> sensitivitySlider;
    engine::Ref<engine::SceneObject> FatherSounds;
    engine::Ref<engine::Text> pick_ball;
    engine::Ref<engine::SceneObject> storekey;
    // Hidden until the first key is found; its first child carries the marker.
    engine::Ref<engine::SceneObject> maindorekey;
    // Set by the level designer: the hint then only logs its line.
    bool ishint = false;
    engine::Ref<engine::SceneObject> playercanvas;
    engine::Ref<engine::SceneObject> PausePannel;
    engine::Ref<engine::SceneObject> Key;
    engine::Ref<engine::AudioSource> btnclick;
    engine::Ref<engine::SceneObject> DummyFather;
    engine::Ref<engine::SceneObject> DummyMother;
    engine::Ref<engine::SceneObject> DummyDoor;
    engine::Ref<engine::SceneObject> Cutscene;
    engine::Ref<engine::SceneObject> Door8;
    engine::Ref<engine::SceneObject> DummyBoy;
    engine::Ref<engine::SceneObject> boy2;
    engine::Ref<engine::SceneObject> Cutpannel;
    engine::Ref<engine::SceneObject> dummyposition;
    engine::Ref<engine::SceneObject> momdummy;
    engine::Ref<engine::SceneObject> Skip_pannel;
    engine::Ref<engine::AudioSource> dummysound;
    std::vector<const engine::AudioClip*> cliplist;
    engine::Ref<engine::Text> texttospeech;
    std::vector<std::string> textlist;
    engine::Ref<engine::AudioSource> EndSceneSound;
    engine::Ref<engine::SceneObject> End_Scene;
    engine::Ref<engine::SceneObject> End_Farher;
    engine::Ref<engine::SceneObject> End_Mother;
    engine::Ref<engine::SceneObject> End_Farher2;
    engine::Ref<engine::SceneObject> End_Mother2;
    engine::Ref<engine::SceneObject> End_Boy;
    engine::Ref<engine::SceneObject> End_Boy2;
    engine::Ref<engine::SceneObject> lvlcomplete_pannel;
    std::vector<const engine::AudioClip*> clip_list;
    std::vector<engine::Ref<engine::SceneObject>> PlayerPosition;
    std::vector<engine::Ref<engine::SceneObject>> father_lvlposition;
    engine::Ref<engine::SceneObject> gun;
    engine::Ref<engine::SceneObject> shoot_btn;
    engine::Ref<engine::SceneObject> dot_object;
    engine::Ref<engine::SceneObject> crouch_btn;
    // The house: a punishment a run left unserved is counted at its start.
    bool settlesLeftPunishment = false;
    // What Save and exit keeps and Continue puts back; none in a level with no saved game.
    engine::Ref<kit::SavedGameLoader> savedGame;
    // The line that says who caught him, the sting with it, and the counters' line.
    engine::Ref<engine::Text> caughtLine;
    engine::Ref<engine::AudioSource> caughtSting;
    engine::Ref<engine::Text> catchesLeft;

    void describe(engine::Describer& d) override;

    void WithoutCutScene();
    void Respawn();
    void PunishmentMisssion();
    void Father_Punishment();
    void Fail();
    void GameOver();
    void GameWin();
    void MainMenuExit(int saveGame);
    void PauseGame();
    void Pause();
    void Resume();
    void Home();
    void Rerstart();
    void BtnClick();
    void ConfigureApply();
    void Pick_Gun();
    void StartKeybar();
    void Skip();
    void LevelComplete();
    void ShowHint();
    // Hides the mother's own object, when the level has a mother.
    void hideEnemy();
    // From the start of the game-over sequence on: nothing but the game-over
    // panel's buttons leads anywhere.
    bool gameIsOver() const { return gameOverStarted; }
    // From a catch or a sighting on, until the scene changes: the HUD is locked.
    bool caughtPending() const { return caught || gameOverStarted; }

    engine::Sequence WaitRestart();
    engine::Sequence Missions();
    engine::Sequence Father_PunishMent();
    engine::Sequence end();
    engine::Sequence Keybar();
    engine::Sequence StartScene();
    engine::Sequence EndScene();

protected:
    void start() override;

private:
    void Mission_one();
    void Father_Mission();
    void restoreSettings();
    // The anchor `index` of `list`; none, with a warning, when it has no such entry.
    const engine::SceneObject* anchorAt(const std::vector<engine::Ref<engine::SceneObject>>& list,
                                        int index, std::string_view listName) const;
    // Moves the player to the anchor's position, then its rotation.
    void placePlayerAt(const engine::SceneObject* anchor);
    bool pauseMenuShown() const;
    // The game-over, win, level-complete or level-failed panel: final, nothing pauses behind it.
    bool endPanelShown() const;
    // Says who caught him and what follows, and locks the HUD's buttons until the scene changes.
    void announceCatch(std::string_view line, bool sting);
    void lockHud();
    void showCatchesLeft();
    // A punishment the last run was given and left before it was counted counts now, as if skipped.
    void settleLeftPunishment();
    void owePunishment(int kind);
    void continueSavedGame();
    void saveSideTaskSteps();
    void restoreSideTaskSteps();
    // Visible and free for the menus, hidden and locked for play.
    void showCursor(bool shown);
    // The intro's figures' controllers, none where a figure or its controller is missing.
    void lookUpFigures();
    // Cuts `source` off and plays `clips` entry `index`; nothing when either is missing.
    static void playClip(const engine::Ref<engine::AudioSource>& source,
                         const std::vector<const engine::AudioClip*>& clips, std::size_t index);
    // Shows the intro's line `index` as the player's subtitle options say.
    void subtitle(std::size_t index);
    void enableMarker(const engine::SceneObject* target);

    bool pause = false;
    // The subtitle's size as the scene sets it, which the player's size scales.
    int subtitleSize_ = 0;
    bool gameOverStarted = false;
    bool caught = false;
    // What the last run owed when this level started.
    int leftPunishment = 0;
    bool continuing = false;
    engine::SequenceHandle keybarRoutine;
    engine::Ref<engine::Animator> amother;
    engine::Ref<engine::Animator> afather;
    engine::Ref<engine::Animator> aboy;
    engine::Ref<engine::Animator> adoor;
    engine::SequenceHandle startcutscene;
    engine::SequenceHandle Endscene;
    bool is_pick = false;
};

} // namespace game
