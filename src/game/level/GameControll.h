#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"

#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
class Slider;
class Text;
} // namespace engine

namespace kit {
class PlayerController;
}

namespace game {

class Enemy;

// The controller of a level: starts it from the flow keys, places and
// releases the player, and owns pause, settings, restart, exit, game over,
// win, the two punishment starts, the key bar and the gun toggle.
class GameControll : public engine::Component {
public:
    // The controller of the level that started last.
    static engine::Ref<GameControll> instance;

    engine::Ref<kit::PlayerController> player;
    engine::Ref<Enemy> enemy;
    engine::Ref<engine::SceneObject> playerSpawnPoint;

    bool hideCursor = false;
    engine::Ref<engine::SceneObject> gameControllPanel;
    engine::Ref<engine::SceneObject> pausePanel;
    engine::Ref<engine::SceneObject> gameOverPanel;
    engine::Ref<engine::SceneObject> gameWinPanel;
    engine::Ref<engine::Slider> volumeSlider;
    engine::Ref<engine::Slider> sensitivitySlider;
    engine::Ref<engine::SceneObject> FatherSounds;
    engine::Ref<engine::Text> pick_ball;
    engine::Ref<engine::SceneObject> playercanvas;
    engine::Ref<engine::SceneObject> PausePannel;
    engine::Ref<engine::SceneObject> Key;
    engine::Ref<engine::AudioSource> btnclick;
    engine::Ref<engine::SceneObject> Cutscene;
    engine::Ref<engine::SceneObject> Cutpannel;
    engine::Ref<engine::SceneObject> Skip_pannel;
    engine::Ref<engine::SceneObject> momdummy;
    engine::Ref<engine::SceneObject> Door8;
    std::vector<engine::Ref<engine::SceneObject>> PlayerPosition;
    std::vector<engine::Ref<engine::SceneObject>> father_lvlposition;
    engine::Ref<engine::SceneObject> gun;
    engine::Ref<engine::SceneObject> shoot_btn;
    engine::Ref<engine::SceneObject> dot_object;
    engine::Ref<engine::SceneObject> crouch_btn;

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

    engine::Sequence WaitRestart();
    engine::Sequence Missions();
    engine::Sequence Father_PunishMent();
    engine::Sequence end();
    engine::Sequence Keybar();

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
    void setShown(const engine::Ref<engine::SceneObject>& target, bool shown);
    void hideEnemy();
    // Visible and free for the menus, hidden and locked for play.
    void showCursor(bool shown);
    void resetMusicVolume();

    bool pause = false;
    engine::SequenceHandle keybarRoutine;
    bool is_pick = false;
};

} // namespace game
