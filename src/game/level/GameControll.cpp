/*
 * Runs a level from its start to its end and carries the run across scene loads through keys in
 * the settings store. start() locks the player, picks the intro or direct play from "play" and
 * "try", and leaves the placement to WaitRestart, which then settles an unserved punishment and
 * puts back a saved game, in that order. A catch records what is owed, locks the HUD and loads the
 * punishment level two seconds later; Fail() calls that off and ends the run. The timed parts are
 * sequences stopped by name, so the names given at start and stop must agree. The pause menu and
 * the settings panel both drive the time scale, so closing either one looks at the other first.
 */
#include "game/level/GameControll.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"
#include "engine/settings/OptionTable.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/SceneRefs.h"
#include "game/audio/SoundManager.h"
#include "game/level/FlowKeys.h"
#include "game/level/GamePlayManager.h"
#include "game/level/HouseInForce.h"
#include "game/level/LevelEnemy.h"
#include "game/level/SavedGame.h"
#include "game/level/SideTaskSteps.h"
#include "kit/PlayerController.h"
#include "kit/SavedGameLoader.h"
#include "services/AdService.h"
#include "services/TargetMarker.h"
#include "services/TouchInput.h"

#include <cmath>
#include <fmt/format.h>

namespace game {

namespace {

// The chores a run may serve before the next catch ends it, and the exercises before the next
// sighting does.
constexpr int kChoresBeforeTheEnd = 3;
// In this class the two limits feed only the figures of showCatchesLeft. PunishmentMisssion and
// Father_Punishment do not test the counters, so a change here alone moves the HUD's numbers and
// not the moment the game ends.
constexpr int kExercisesBeforeTheEnd = 2;

// An absent counter reads as 0, so the first raise gives 1. Nothing is saved here; the caller
// saves once after all its writes.
void raiseCounter(engine::Settings& store, std::string_view counter) {
    store.setInt(counter, store.getInt(counter) + 1);
}

// Buttons shown but dead look dimmed, so a locked HUD says so.
void lockButtonsUnder(engine::SceneObject* root) {
    // The test covers an unset panel; the recursion then takes the root itself and its whole
    // subtree.
    if (!root) return;
    if (auto* button = root->getComponent<engine::Button>()) button->interactable = false;
    for (engine::SceneObject* child : root->children())
        lockButtonsUnder(child);
}

} // namespace

// Set by start(), so it names the level that started last and is unset before the first one.
engine::Ref<GameControll> GameControll::instance;

void GameControll::describe(engine::Describer& d) {
    d.field("player", player);
    d.field("enemy", enemy);
    d.field("playerSpawnPoint", playerSpawnPoint);
    d.field("hideCursor", hideCursor);
    d.field("introOnFirstRun", introOnFirstRun);
    d.field("gameControllPanel", gameControllPanel);
    d.field("pausePanel", pausePanel);
    d.field("gameOverPanel", gameOverPanel);
    d.field("gameWinPanel", gameWinPanel);
    d.field("volumeSlider", volumeSlider);
    d.field("sensitivitySlider", sensitivitySlider);
    d.field("FatherSounds", FatherSounds);
    d.field("pick_ball", pick_ball);
    d.field("storekey", storekey);
    d.field("maindorekey", maindorekey);
    d.field("ishint", ishint);
    d.field("playercanvas", playercanvas);
    d.field("PausePannel", PausePannel);
    d.field("Key", Key);
    d.field("btnclick", btnclick);
    d.field("DummyFather", DummyFather);
    d.field("DummyMother", DummyMother);
    d.field("DummyDoor", DummyDoor);
    d.field("Cutscene", Cutscene);
    d.field("Door8", Door8);
    d.field("DummyBoy", DummyBoy);
    d.field("boy2", boy2);
    d.field("Cutpannel", Cutpannel);
    d.field("dummyposition", dummyposition);
    d.field("momdummy", momdummy);
    d.field("Skip_pannel", Skip_pannel);
    d.field("dummysound", dummysound);
    d.field("cliplist", cliplist);
    d.field("texttospeech", texttospeech);
    d.field("textlist", textlist);
    d.field("EndSceneSound", EndSceneSound);
    d.field("End_Scene", End_Scene);
    d.field("End_Farher", End_Farher);
    d.field("End_Mother", End_Mother);
    d.field("End_Farher2", End_Farher2);
    d.field("End_Mother2", End_Mother2);
    d.field("End_Boy", End_Boy);
    d.field("End_Boy2", End_Boy2);
    d.field("lvlcomplete_pannel", lvlcomplete_pannel);
    d.field("clip_list", clip_list);
    d.field("PlayerPosition", PlayerPosition);
    d.field("father_lvlposition", father_lvlposition);
    d.field("gun", gun);
    d.field("shoot_btn", shoot_btn);
    d.field("dot_object", dot_object);
    d.field("crouch_btn", crouch_btn);
    d.field("settlesLeftPunishment", settlesLeftPunishment);
    d.field("savedGame", savedGame);
    d.field("caughtLine", caughtLine);
    d.field("caughtSting", caughtSting);
    d.field("catchesLeft", catchesLeft);

    d.operation("WithoutCutScene", &GameControll::WithoutCutScene);
    d.operation("Respawn", &GameControll::Respawn);
    d.operation("PunishmentMisssion", &GameControll::PunishmentMisssion);
    d.operation("Father_Punishment", &GameControll::Father_Punishment);
    d.operation("Fail", &GameControll::Fail);
    d.operation("GameOver", &GameControll::GameOver);
    d.operation("GameWin", &GameControll::GameWin);
    d.operation("MainMenuExit", &GameControll::MainMenuExit);
    d.operation("PauseGame", &GameControll::PauseGame);
    d.operation("Pause", &GameControll::Pause);
    d.operation("Resume", &GameControll::Resume);
    d.operation("Home", &GameControll::Home);
    d.operation("Rerstart", &GameControll::Rerstart);
    d.operation("BtnClick", &GameControll::BtnClick);
    d.operation("ConfigureApply", &GameControll::ConfigureApply);
    d.operation("Pick_Gun", &GameControll::Pick_Gun);
    d.operation("StartKeybar", &GameControll::StartKeybar);
    d.operation("Skip", &GameControll::Skip);
    d.operation("LevelComplete", &GameControll::LevelComplete);
    d.operation("ShowHint", &GameControll::ShowHint);

    // Father_Punishment starts its sequence by the string registered here, so the two must stay
    // spelled alike. Mind the capital M: "Father_PunishMent" is the sequence, "Father_Punishment"
    // the operation that starts it.
    d.sequence("WaitRestart", &GameControll::WaitRestart);
    d.sequence("Missions", &GameControll::Missions);
    d.sequence("Father_PunishMent", &GameControll::Father_PunishMent);
    d.sequence("end", &GameControll::end);
    d.sequence("Keybar", &GameControll::Keybar);
    d.sequence("StartScene", &GameControll::StartScene);
    d.sequence("EndScene", &GameControll::EndScene);
}

void GameControll::start() {
    instance = this;
    if (hideCursor) showCursor(false);
    time().setTimeScale(1.0f);
    // Held until Respawn unlocks him, so he can't walk off before he has been placed.
    if (player) player->locked = true;
    hideEnemy();
    setShown(pausePanel, false);
    // Read now: a catch in the first moment owes a punishment of this run.
    if (settlesLeftPunishment) leftPunishment = settings().getInt(flowkeys::kPunishmentOwed);
    // The request counts only in a level that has a saved-game loader; elsewhere the flag is left
    // as it is.
    continuing = savedGame && settings().getInt(flowkeys::kContinueSavedGame) == 1;
    // Used up as soon as it is read, so that a later restart of the level begins afresh instead of
    // loading the save again.
    if (continuing) settings().setInt(flowkeys::kContinueSavedGame, 0);
    // The sequence waits before its first real step, so Respawn comes after the rest of this
    // method, which still reads "play" and "try" as the last run left them.
    startSequence(WaitRestart(), "WaitRestart");
    restoreSettings();

    const int play = settings().getInt(flowkeys::kPlay);
    engine::Log::debug("Play Value of player pref{}", play);
    const int tryFlag = settings().getInt(flowkeys::kTry);
    if (tryFlag == 0) {
        // With "try" 0, "play" 0 gives the intro where the level has one. Without an intro, 0 is
        // treated like 1 and written as 1 at once. Other values of "play" start neither way.
        if (play == 0 && introOnFirstRun) {
            startcutscene = startSequence(StartScene(), "StartScene");
        } else if (play == 0 || play == 1) {
            WithoutCutScene();
            if (play == 0) {
                settings().setInt(flowkeys::kPlay, 1);
                settings().save();
            }
        }
    } else if (tryFlag == 1 && introOnFirstRun) {
        // Such a level authors its play objects hidden for the intro; back
        // from a run that ended in the punishment level they must be there for play.
        WithoutCutScene();
    }
    engine::Log::debug("Player_Transform_000065675656567567");
}

// The sliders are set along with the values in force because ConfigureApply writes back whatever
// they show; left alone, they would overwrite the stored settings with their own positions.
void GameControll::restoreSettings() {
    const float volume = settings().getFloat(flowkeys::kVolume, 1.0f);
    engine().audio().setListenerVolume(volume);
    if (volumeSlider) volumeSlider->setValue(volume);

    const float sensitivity = settings().getFloat(flowkeys::kSensitivity, 50.0f);
    if (player) player->lookSensitivity = sensitivity;
    if (sensitivitySlider) sensitivitySlider->setValue(sensitivity);
}

// The state play begins in, reached from three sides: a start without the intro, the intro's last
// step, and Skip. It therefore sets everything itself and relies on nothing the intro has done,
// including the music volume, which the intro halves.
void GameControll::WithoutCutScene() {
    setShown(Skip_pannel, false);
    setShown(Cutpannel, false);
    setShown(Cutscene, false);
    StartKeybar();
    if (player) player->object().setActive(true);
    setShown(playercanvas, true);
    setShown(momdummy, true);
    SoundManager::SetMusicVolume(1.0f);
    setShown(Door8, true);
    setShown(FatherSounds, true);
}

engine::Sequence GameControll::WaitRestart() {
    co_await wait(0.001f);
    Respawn();
    // After the placement, which reads the counters, and which the saved place overrides.
    settleLeftPunishment();
    if (continuing) continueSavedGame();
    showCatchesLeft();
}

// Works on the value start() read, not on the store, which may by now hold a new catch's debt.
// Example: "attempt" is 1 and a chore was left unserved, so "attempt" becomes 2 and
// showCatchesLeft then gives 3 - 2 = 1 catch left.
void GameControll::settleLeftPunishment() {
    if (leftPunishment == flowkeys::kNoPunishmentOwed) return;
    engine::Settings& store = settings();
    if (leftPunishment == flowkeys::kChoreOwed) raiseCounter(store, flowkeys::kAttempt);
    if (leftPunishment == flowkeys::kExerciseOwed) raiseCounter(store, flowkeys::kFatherPunish);
    leftPunishment = flowkeys::kNoPunishmentOwed;
    // As the punishment level's way out leaves them: back to play, nothing under way.
    store.setInt(flowkeys::kPlay, 1);
    store.setInt(flowkeys::kTry, 0);
    // After a catch in this run's first moment the key already holds the new punishment, and
    // clearing it would lose that one.
    if (!caught) store.setInt(flowkeys::kPunishmentOwed, flowkeys::kNoPunishmentOwed);
    store.save();
    engine::Log::info("GameControll: the punishment the last run left counts as served");
}

// Flushed at once: a run closed before the punishment level counts it all the same.
void GameControll::owePunishment(int kind) {
    settings().setInt(flowkeys::kPunishmentOwed, kind);
    settings().save();
}

void GameControll::continueSavedGame() {
    if (!savedGame || settings().getInt(flowkeys::kHasSaveGame) != 1) return;
    // Its places are another house's: the boy would stand in a wall.
    const int savedIn = settings().getInt(flowkeys::kSavedHouseSeed);
    // House seeds go up to 2^31-1, so the cast to int keeps the value and the comparison is exact.
    // On a mismatch "HasSaveGame" stays 1, which is what lets the save wait.
    if (savedIn != static_cast<int>(houseSeedInForce(settings()))) {
        engine::Log::warning("GameControll: the saved game was played in {}, not in {}; it waits "
                             "for that house",
                             houseName(static_cast<std::uint32_t>(savedIn)),
                             houseName(houseSeedInForce(settings())));
        return;
    }
    savedGame->Load();
    restoreSideTaskSteps();
    engine::Log::info("GameControll: the saved game goes on");
}

// The steps of this level's side task that are done; those of a level left earlier went with it.
void GameControll::saveSideTaskSteps() {
    // A level without a side task writes 0, so that no step count from an earlier save stays
    // behind in the new one.
    const SideTaskSteps* steps = SideTaskSteps::current.get();
    settings().setInt(flowkeys::kSideTaskStepsDone, steps ? steps->stepsDone() : 0);
}

void GameControll::restoreSideTaskSteps() {
    if (SideTaskSteps* steps = SideTaskSteps::current.get())
        steps->completeSteps(settings().getInt(flowkeys::kSideTaskStepsDone));
}

// A counter outside its range ends the game at the next catch, as the catch itself reads it.
void GameControll::showCatchesLeft() {
    if (!catchesLeft) return;
    // Gives what is left before the limit, or 0 when the counter is out of range. For catches with
    // a limit of 3: served 0 gives 3, served 2 gives 1, and served 3, 4 or -1 gives 0, never a
    // negative number.
    auto left = [this](std::string_view counter, int before) {
        const int served = settings().getInt(counter);
        return served >= 0 && served <= before ? before - served : 0;
    };
    catchesLeft->text = fmt::format("Catches left: {}   Sightings left: {}",
                                    left(flowkeys::kAttempt, kChoresBeforeTheEnd),
                                    left(flowkeys::kFatherPunish, kExercisesBeforeTheEnd));
}

// The sting is asked for only where nothing else has sounded: a sighting by the father passes
// true, while end() passes false because Fail has already played it.
void GameControll::announceCatch(std::string_view line, bool sting) {
    if (caughtLine) {
        caughtLine->text = std::string(line);
        caughtLine->object().setActive(true);
    }
    if (sting && caughtSting) caughtSting->play();
    lockHud();
}

// Nothing in this class makes the buttons interactable again. What follows a catch is either a
// scene load or GameOver, which hides both panels.
void GameControll::lockHud() {
    lockButtonsUnder(playercanvas.get());
    lockButtonsUnder(gameControllPanel.get());
}

// Puts the controller back to plain play whatever state it was in: full pitch range, free yaw, out
// of any hiding place, unlocked. The unlocking at the end happens even when no anchor was found,
// so a missing anchor leaves the boy where the scene put him but able to move.
void GameControll::Respawn() {
    kit::PlayerController* controller = player.get();
    if (!controller) return;
    controller->minPitch = -90.0f;
    controller->maxPitch = 90.0f;
    controller->clampYaw = false;
    controller->hidingPlace = nullptr;

    // Only the way into the punishment level writes "try" 1: a run ended there comes back there.
    const int tryFlag = settings().getInt(flowkeys::kTry);
    if (tryFlag == 1) {
        // At most one of the two branches runs, since "punish" holds one value and neither mission
        // writes it. Example: "try" 1, "punish" 1 and "attempt" 2 place the boy at entry 2 of
        // PlayerPosition.
        if (settings().getInt(flowkeys::kPunish) == flowkeys::kChore) Mission_one();
        if (settings().getInt(flowkeys::kPunish) == flowkeys::kExercise) Father_Mission();
    } else if (tryFlag == 0) {
        placePlayerAt(playerSpawnPoint.get());
    }

    controller->locked = false;
    controller->movementLocked = false;
    if (controller->camera) controller->camera->setLocalRotation(engine::kIdentity);
    if (controller->cameraAnimation) controller->cameraAnimation->play(controller->idleClip);
}

void GameControll::Mission_one() {
    const int attempt = settings().getInt(flowkeys::kAttempt);
    engine::Log::debug("{}", attempt);
    // The counter is used before this punishment is added to it, so the first chore has index 0.
    placePlayerAt(anchorAt(PlayerPosition, attempt, "PlayerPosition"));
}

void GameControll::Father_Mission() {
    const int fatherPunish = settings().getInt(flowkeys::kFatherPunish);
    placePlayerAt(anchorAt(father_lvlposition, fatherPunish, "father_lvlposition"));
}

// Returns null both for an index outside the list and for an entry left unset, with the same
// warning; placePlayerAt takes null as "stay where you are". The index comes from the settings
// store, so it can't be assumed to fit the list.
const engine::SceneObject*
GameControll::anchorAt(const std::vector<engine::Ref<engine::SceneObject>>& list, int index,
                       std::string_view listName) const {
    const bool inRange = index >= 0 && index < static_cast<int>(list.size());
    const engine::SceneObject* anchor =
        inRange ? list[static_cast<std::size_t>(index)].get() : nullptr;
    if (!anchor) engine::Log::warning("GameControll: {} has no entry {}", listName, index);
    return anchor;
}

void GameControll::placePlayerAt(const engine::SceneObject* anchor) {
    if (!player || !anchor) return;
    player->object().setPosition(anchor->position());
    player->object().setRotation(anchor->rotation());
}

void GameControll::PunishmentMisssion() {
    // Once the game over has begun, a further catch must not start a scene load over it.
    if (gameOverStarted) return;
    caught = true;
    startSequence(Missions(), "Missions");
    // Written before owePunishment so that its save commits both keys together. "try" is left to
    // Missions: a run closed during the two seconds starts again in the house, where the owed
    // chore is counted by settleLeftPunishment.
    settings().setInt(flowkeys::kPunish, flowkeys::kChore);
    owePunishment(flowkeys::kChoreOwed);
    // The mother rings her own sting where she stands.
    announceCatch("Mom caught you! Off to a chore.", false);
}

// No wait follows the load request, so the flags the next level's start() and Respawn read are
// written in the same step. end() stops this sequence by name while it is still in its two
// seconds.
engine::Sequence GameControll::Missions() {
    co_await wait(2.0f);
    engine().scenes().load("PunishmentLevel");
    settings().setInt(flowkeys::kTry, 1);
    settings().setInt(flowkeys::kPunish, flowkeys::kChore);
    time().setTimeScale(1.0f);
    SoundManager::SetMusicVolume(1.0f);
}

void GameControll::Father_Punishment() {
    if (gameOverStarted) return;
    caught = true;
    // He stands where he was seen: his sight, moved with the father, is not met twice.
    if (player) player->locked = true;
    startSequence("Father_PunishMent");
    owePunishment(flowkeys::kExerciseOwed);
    announceCatch("Dad saw you! Off to exercise.", true);
}

engine::Sequence GameControll::Father_PunishMent() {
    co_await wait(2.0f);
    engine().scenes().load("PunishmentLevel");
    settings().setInt(flowkeys::kPunish, flowkeys::kExercise);
    settings().setInt(flowkeys::kTry, 1);
}

// May be called repeatedly: the sting is tied to gameOverStarted, and each further end() returns
// at its first test.
void GameControll::Fail() {
    if (!gameOverStarted && caughtSting) caughtSting->play();
    startSequence(end(), "end");
}

// Final from its first step: a punishment still pending is called off and
// the boy stays where he was caught.
engine::Sequence GameControll::end() {
    if (gameOverStarted) co_return;
    // Set before the first wait, so a second Fail or a new catch during the next two seconds
    // already finds the game over under way.
    gameOverStarted = true;
    // Either sequence may be inside its two-second wait; left running, it would load the
    // punishment level over the game-over panel.
    stopSequence("Missions");
    stopSequence("Father_PunishMent");
    // A debt left here would be counted at the next start: with "attempt" back at 0, the new run
    // would begin at 1, with 2 catches left instead of 3.
    settings().setInt(flowkeys::kPunishmentOwed, flowkeys::kNoPunishmentOwed);
    if (player) player->locked = true;
    announceCatch("Caught one time too many: game over.", false);
    co_await wait(2.0f);
    GameOver();
    hideEnemy();
    engine().services().get<services::AdService>().requestInterstitial();
    SoundManager::SetMusicVolume(1.0f);
    // "play" 1 makes the next start skip the intro, and the zeroed counters give the new run its
    // full number of catches. The text is refreshed last because it is computed from those
    // counters.
    settings().setInt(flowkeys::kPlay, 1);
    settings().setInt(flowkeys::kFatherPunish, 0);
    settings().setInt(flowkeys::kAttempt, 0);
    showCatchesLeft();
}

// Only the panels and the saved game. The counters and the owed punishment are reset by end(),
// which calls this after its wait.
void GameControll::GameOver() {
    clearSavedGame(settings());
    if (caughtLine) caughtLine->object().setActive(false);
    setShown(gameOverPanel, true);
    setShown(playercanvas, false);
    setShown(gameControllPanel, false);
}

void GameControll::GameWin() {
    setShown(gameControllPanel, false);
    setShown(gameWinPanel, true);
    if (player) player->object().setActive(false);
    hideEnemy();
    clearSavedGame(settings());
}

// 0 leaves without a save, 1 saves first, and other values do nothing, not even leave.
void GameControll::MainMenuExit(int saveGame) {
    if (saveGame != 0 && saveGame != 1) return;
    if (saveGame == 0) {
        // Only the flag is cleared. The saved values may stay in the store, since
        // continueSavedGame loads nothing while the flag is not 1.
        settings().setInt(flowkeys::kHasSaveGame, 0);
    } else if (savedGame) {
        saveSideTaskSteps();
        settings().setInt(flowkeys::kSavedHouseSeed,
                          static_cast<int>(houseSeedInForce(settings())));
        settings().setInt(flowkeys::kHasSaveGame, 1);
        // One commit for the flag and all the save holds.
        savedGame->Save();
    } else {
        engine::Log::warning("GameControll: this level keeps no saved game; leaving without one");
    }
    // Left from the pause menu, the loading scene and the menu would stand frozen.
    time().setTimeScale(1.0f);
    // Has to be in the store before the loading scene runs, which reads it to learn where to go on
    // to.
    settings().setString(flowkeys::kSceneName, "MainMenu");
    engine().scenes().load("LoadScene");
}

// One panel at a time: the settings open neither over the pause menu nor over an end panel.
void GameControll::PauseGame() {
    // The conditions hold back only the opening; an open settings panel can always be closed.
    if (!pause && (pauseMenuShown() || endPanelShown() || caughtPending())) return;
    pause = !pause;
    // Example: the settings are closed while the pause menu is up. pause turns false,
    // pauseMenuShown() is still true, and the time scale stays 0.
    setShown(pausePanel, pause);
    // Closed over the pause menu, the settings leave the game paused behind it.
    time().setTimeScale(pause || pauseMenuShown() ? 0.0f : 1.0f);
    showCursor(pause);
}

void GameControll::Pause() {
    if (pause || endPanelShown() || caughtPending()) return;
    // From here a restart goes straight to play: start() finds "play" 1 and "try" 0, skips the
    // intro, and Respawn uses the spawn point.
    settings().setInt(flowkeys::kPlay, 1);
    settings().setInt(flowkeys::kTry, 0);
    BtnClick();
    setShown(PausePannel, true);
    time().setTimeScale(0.0f);
}

void GameControll::Resume() {
    BtnClick();
    // The settings panel may still be open over the menu; play waits for it.
    time().setTimeScale(pause ? 0.0f : 1.0f);
    setShown(PausePannel, false);
}

void GameControll::Home() {
    BtnClick();
    time().setTimeScale(1.0f);
    engine().scenes().load("MenuScene");
}

// Stores "play" before the reload so that the new start() goes past the intro. The catch counters
// are not touched, so restarting from the pause menu gives no catches back.
void GameControll::Rerstart() {
    time().setTimeScale(1.0f);
    settings().setInt(flowkeys::kPlay, 1);
    settings().save();
    engine::Log::debug("{}", settings().getInt(flowkeys::kPlay));
    BtnClick();
    engine().scenes().reload();
}

void GameControll::BtnClick() {
    if (btnclick) btnclick->play();
}

// A missing slider leaves its stored value alone. Both values are then read back with the same
// defaults as in restoreSettings, so what is applied is what the next start will apply.
void GameControll::ConfigureApply() {
    if (volumeSlider) settings().setFloat(flowkeys::kVolume, volumeSlider->value());
    if (sensitivitySlider) settings().setFloat(flowkeys::kSensitivity, sensitivitySlider->value());
    engine().audio().setListenerVolume(settings().getFloat(flowkeys::kVolume, 1.0f));
    if (player) player->lookSensitivity = settings().getFloat(flowkeys::kSensitivity, 50.0f);
}

// A toggle in which is_pick holds the state before the press, so it must flip last. With is_pick
// false, the gun and its shoot button appear, the dot and the crouch button go, and is_pick
// becomes true.
void GameControll::Pick_Gun() {
    setShown(gun, !is_pick);
    setShown(shoot_btn, !is_pick);
    setShown(dot_object, is_pick);
    setShown(crouch_btn, is_pick);
    is_pick = !is_pick;
}

void GameControll::StartKeybar() {
    // Two runs must not overlap: if the bar were started again after 4 s, the older run would
    // close it at its own 5 s, one second into the new showing.
    if (keybarRoutine) stopSequence(keybarRoutine);
    keybarRoutine = startSequence(Keybar(), "Keybar");
}

// Shows the key banner, lets its animation run, then takes it away again.
engine::Sequence GameControll::Keybar() {
    if (!Key) co_return;
    Key->setActive(true);
    engine::Ref<engine::Animator> anim = Key->getComponent<engine::Animator>();
    if (!anim) co_return; // without an animation the bar stays
    anim->setBool("key", true);
    co_await wait(5.0f);
    // Tested again because the object may have gone during the five seconds. The bar is hidden
    // only 2.3 s later, so that the closing animation can be seen.
    if (anim) anim->setBool("key", false);
    co_await wait(2.3f);
    setShown(Key, false);
}

// The family at home, in eight steps of 11 s; play begins as without it.
engine::Sequence GameControll::StartScene() {
    if (!Skip_pannel || !Cutscene || !SoundManager::Instance) {
        engine::Log::error("StartScene: One or more required objects are missing!");
        co_return;
    }
    Skip_pannel->setActive(true);
    Cutscene->setActive(true);
    SoundManager::SetMusicVolume(0.5f);
    // Has to come before the steps below, which reach the figures through these animators and pass
    // over those that weren't found.
    lookUpFigures();
    playClip(dummysound, cliplist, 0);
    if (adoor) adoor->setEnabled(true);
    co_await wait(1.0f);

    // Without this clip the parents keep their poses, but the waits are the same, so the later
    // steps keep their times.
    if (cliplist.size() > 1 && cliplist[1]) {
        if (amother) amother->setBool("iatalking", false);
        if (afather) afather->setBool("cfather", false);
        playClip(dummysound, cliplist, 1);
    }
    setShown(Cutpannel, true);
    subtitle(0);
    co_await wait(1.0f);

    playClip(dummysound, cliplist, 2);
    subtitle(1);
    co_await wait(1.0f);

    if (aboy) aboy->setEnabled(true);
    if (texttospeech) texttospeech->text.clear();
    co_await wait(1.0f);

    playClip(dummysound, cliplist, 3);
    subtitle(2);
    co_await wait(2.0f);

    if (afather && dummyposition) {
        afather->object().setPosition(dummyposition->position());
        afather->object().setRotation(dummyposition->rotation());
    }
    setShown(boy2, true);
    setShown(DummyBoy, false);
    co_await wait(3.0f);

    setShown(Cutpannel, false);
    if (afather) afather->setBool("ismocking", false);
    playClip(dummysound, cliplist, 4);
    co_await wait(2.0f);

    WithoutCutScene();
    settings().setInt(flowkeys::kPlay, 1);
    if (GamePlayManager::Instance)
        GamePlayManager::Instance->ShowMessage(GamePlayManager::Instance->screen_message);
    // Only the handle is dropped; the sequence ends by itself here.
    startcutscene = {};
}

void GameControll::lookUpFigures() {
    auto controllerOf = [](const engine::Ref<engine::SceneObject>& figure) {
        return figure ? figure->getComponent<engine::Animator>() : nullptr;
    };
    amother = controllerOf(DummyMother);
    afather = controllerOf(DummyFather);
    aboy = controllerOf(DummyBoy);
    adoor = controllerOf(DummyDoor);
}

void GameControll::playClip(const engine::Ref<engine::AudioSource>& source,
                            const std::vector<const engine::AudioClip*>& clips, std::size_t index) {
    // When the clip or the source is missing, whatever the source was playing goes on; nothing is
    // stopped.
    if (index >= clips.size() || !clips[index] || !source) return;
    source->clip = clips[index];
    source->play();
}

void GameControll::subtitle(std::size_t index) {
    if (!texttospeech) return;
    namespace options = engine::options;
    const bool shown = engine::OptionTable::get(options::kSubtitles).on(settings());
    // The authored size is kept once, with 0 meaning not read yet, and each line is scaled from
    // it. With a size of 40 and a scale of 1.5, every line gets 60; scaling the current size
    // instead would give 90 on the second line.
    if (subtitleSize_ == 0) subtitleSize_ = texttospeech->fontSize;
    const float scale = engine::OptionTable::get(options::kSubtitleSize).read(settings());
    texttospeech->fontSize =
        static_cast<int>(std::lround(static_cast<float>(subtitleSize_) * scale));
    // With subtitles off or no such line, the text is emptied, so an earlier line doesn't stay on
    // the screen. The options are read for each line, so a change shows from the next one.
    texttospeech->text = shown && index < textlist.size() ? textlist[index] : std::string();
}

void GameControll::Skip() {
    // Skipped is seen, as the intro's end has it; "try" 1 marks only a punishment under way.
    settings().setInt(flowkeys::kPlay, 1);
    engine().services().get<services::AdService>().requestInterstitial();
    BtnClick();
    // By its name, so an intro the scene started on its own stops as well.
    stopSequence("StartScene");
    startcutscene = {};
    // Comes after the stop: an intro still running would go on to show its panel and play its
    // clips over the game.
    WithoutCutScene();
}

void GameControll::LevelComplete() {
    if (gameOverStarted) return;
    // "play" 0 brings the intro back at the next start of a level that has one.
    settings().setInt(flowkeys::kPlay, 0);
    // A repeated call starts the end scene over from its first step instead of running two side by
    // side.
    stopSequence("EndScene");
    Endscene = startSequence(EndScene(), "EndScene");
}

// The family again, in two poses and two clips, then the level-complete panel.
engine::Sequence GameControll::EndScene() {
    // The waits add up to 3 + 2 + 2 + 4 = 11 s before the level-complete panel; the music is held
    // at half volume until then.
    SoundManager::SetMusicVolume(0.5f);
    setShown(FatherSounds, false);
    hideEnemy();
    if (player) player->object().setActive(false);
    setShown(playercanvas, false);
    setShown(gameControllPanel, false);
    setShown(End_Scene, true);
    playClip(EndSceneSound, clip_list, 0);
    co_await wait(3.0f);

    playClip(EndSceneSound, clip_list, 1);
    co_await wait(2.0f);

    setShown(End_Farher, false);
    setShown(End_Farher2, true);
    setShown(End_Mother, false);
    setShown(End_Mother2, true);
    co_await wait(2.0f);

    setShown(End_Boy, false);
    setShown(End_Boy2, true);
    co_await wait(4.0f);

    SoundManager::SetMusicVolume(1.0f);
    setShown(End_Scene, false);
    setShown(lvlcomplete_pannel, true);
    Endscene = {};
}

void GameControll::ShowHint() {
    if (caughtPending()) return;
    engine::Log::info("Hint shown, setting ishint to true");
    if (ishint) return;
    engine().services().get<services::AdService>().requestInterstitial();
    const GamePlayManager* board = GamePlayManager::Instance.get();
    if (!board) {
        engine::Log::warning("ShowHint: the level has no GamePlayManager");
        return;
    }
    // Counter chooses the hint: 0 marks the storekey, 1 the maindorekey, and any other value shows
    // nothing.
    if (board->Counter == 0) {
        enableMarker(storekey.get());
    } else if (board->Counter == 1 && maindorekey) {
        // This marker sits on the first child, so the parent is made active before it is enabled.
        // Without children, enableMarker gets null and does nothing.
        maindorekey->setActive(true);
        const auto& children = maindorekey->children();
        enableMarker(children.empty() ? nullptr : children.front());
    }
}

void GameControll::enableMarker(const engine::SceneObject* target) {
    auto* marker = target ? target->getComponent<services::TargetMarker>() : nullptr;
    if (marker) marker->setEnabled(true);
}

void GameControll::hideEnemy() {
    if (enemy) enemy->object().setActive(false);
}

bool GameControll::pauseMenuShown() const {
    return PausePannel && PausePannel->activeSelf();
}

// Counts a panel only when its parents are active too, unlike pauseMenuShown, which asks for the
// menu's own switch. Without a GamePlayManager its levelfalsepannel is passed over and the other
// three still count.
bool GameControll::endPanelShown() const {
    const GamePlayManager* board = GamePlayManager::Instance.get();
    for (const engine::SceneObject* panel :
         {gameOverPanel.get(), gameWinPanel.get(), lvlcomplete_pannel.get(),
          board ? board->levelfalsepannel.get() : nullptr})
        if (panel && panel->activeInHierarchy()) return true;
    return false;
}

// Visibility and lock change together: a shown cursor is free to reach the buttons, a hidden one
// is locked for looking around.
void GameControll::showCursor(bool shown) {
    auto& touch = engine().services().get<services::TouchInput>();
    touch.setCursorVisible(shown);
    touch.setCursorLock(shown ? services::TouchInput::CursorLock::Free
                              : services::TouchInput::CursorLock::Locked);
}

} // namespace game
