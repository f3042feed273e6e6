/*
 * Runs the punishment level from the stored settings: start picks a chore or an exercise, a
 * sequence places the player and shows that job's objects, and later calls fill a bar until the
 * job is done. A chore ends through Finish_work, FinsishWork and Skip, an exercise through
 * FatherM_Complete; both go through serve, which advances the stored counter once at most, and
 * then load "GamePlay". Each press of On_Washing runs one stroke, which opens istrigger for the
 * tools and learns from contactCounted whether anything was hit.
 */
#include "game/punishment/LevelManager.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/SceneRefs.h"
#include "game/audio/SoundManager.h"
#include "game/level/FlowKeys.h"
#include "game/level/GameControll.h"
#include "game/punishment/AimSign.h"
#include "kit/PlayerController.h"
#include "services/AdService.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>

namespace game {

engine::Ref<LevelManager> LevelManager::Instance;
// Washing only ever sets it to true; closing it is left to the tools, which share this one flag.
bool LevelManager::istrigger = false;

namespace {

constexpr float kStrokeSeconds = 0.51f;
constexpr float kChoreDoneAt = 0.8f;
constexpr int kPushUps = 20;
// Tied to kPushUps: the text counts presses but the bar decides the end, and they agree because 20
// steps of 0.05 make 1. Change one and the other must follow.
constexpr float kPushUpStep = 0.05f;
constexpr float kLapStep = 0.066f;

void putSprite(const engine::Ref<engine::SceneObject>& button, const std::string& sprite) {
    engine::Image* image = button ? button->getComponent<engine::Image>() : nullptr;
    if (image) image->sprite = sprite;
}

// Adds `step` to a bar in single precision; the bar clamps it to 1.
float fill(engine::Image& bar, float step) {
    bar.setFillAmount(bar.fillAmount() + step);
    // Read back after the clamp, so callers compare what the bar really holds and never a sum
    // above 1.
    return bar.fillAmount();
}

void showPlayerCanvas() {
    if (GameControll::instance) setShown(GameControll::instance->playercanvas, true);
}

void hideHouseMother() {
    if (GameControll::instance) GameControll::instance->hideEnemy();
}

} // namespace

void LevelManager::describe(engine::Describer& d) {
    d.field("temp", temp);
    d.field("Punishment_mission", Punishment_mission);
    d.field("PlayerPosition", PlayerPosition);
    d.field("PlayerItemTrue", PlayerItemTrue);
    d.field("mission_sound", mission_sound);
    d.field("blank_pannel", blank_pannel);
    d.field("served_pannel", served_pannel);
    d.field("player", player);
    d.field("misson_complete", misson_complete);
    d.field("mission", mission);
    d.field("Cleaner", Cleaner);
    d.field("broom_Cleaner", broom_Cleaner);
    d.field("cloth_cleaner", cloth_cleaner);
    d.field("car_Cleaner", car_Cleaner);
    d.field("cloth_btn", cloth_btn);
    d.field("broom_btn", broom_btn);
    d.field("Cleaner_btn", Cleaner_btn);
    d.field("cloth_sprite", cloth_sprite);
    d.field("broom_sprite", broom_sprite);
    d.field("wash_btn", wash_btn);
    d.field("pushup_btn", pushup_btn);
    d.field("joystick", joystick);
    d.field("Pushup_pannel", Pushup_pannel);
    d.field("lap_base", lap_base);
    d.field("pushup_base", pushup_base);
    d.field("pushup_text", pushup_text);
    d.field("pushup_fillbar", pushup_fillbar);
    d.field("lapfill_bar", lapfill_bar);
    d.field("pushup_count", pushup_count);
    d.field("pushup_sound", pushup_sound);
    d.field("Lap_detection", Lap_detection);
    d.field("playerposition_fatherlvl", playerposition_fatherlvl);
    d.field("fatherpunish_list", fatherpunish_list);
    d.field("fatherpunish_sound", fatherpunish_sound);
    d.field("f_mission", f_mission);
    d.field("wash_pannel", wash_pannel);
    d.field("wash_fillbar", wash_fillbar);
    d.field("aim_sign", aim_sign);

    d.operation("PunishmentMisssion", &LevelManager::PunishmentMisssion);
    d.operation("Finish_work", &LevelManager::Finish_work);
    d.operation("Skip", &LevelManager::Skip);
    d.operation("On_Washing", &LevelManager::On_Washing);
    d.operation("Broom_Cleaner", &LevelManager::Broom_Cleaner);
    d.operation("Cloth_Cleaner", &LevelManager::Cloth_Cleaner);
    d.operation("Show_WashPercentage", &LevelManager::Show_WashPercentage);
    d.operation("PushUp_Mission", &LevelManager::PushUp_Mission);
    d.operation("LapMission", &LevelManager::LapMission);

    // These names are the strings startSequence is given further down, odd spellings included, so
    // a rename has to change both places.
    d.sequence("Missions", &LevelManager::Missions);
    d.sequence("Father_Punish", &LevelManager::Father_Punish);
    d.sequence("FinsishWork", &LevelManager::FinsishWork);
    d.sequence("FatherM_Complete", &LevelManager::FatherM_Complete);
    d.sequence("Washing", &LevelManager::Washing);
}

void LevelManager::awake() {
    Instance = this;
    kit::PlayerController* controller = playerController();
    if (!controller) return;
    // The kit knows no level; each press that takes the player down asks
    // whichever level manager is current at that moment.
    controller->crouchedDown = [] {
        LevelManager* level = Instance.get();
        if (level && level->pushUpsDue()) level->PushUp_Mission();
    };
}

// The father's first exercise; a chore leaves "father_punish" at 0 as well.
bool LevelManager::pushUpsDue() const {
    return settings().getInt(flowkeys::kPunish) == flowkeys::kExercise &&
           settings().getInt(flowkeys::kFatherPunish) == 0;
}

void LevelManager::start() {
    engine::Log::debug("fatejdfjj");
    Instance = this;
    PunishmentMisssion();
}

void LevelManager::PunishmentMisssion() {
    const int punish = settings().getInt(flowkeys::kPunish);
    if (punish == flowkeys::kChore) {
        startSequence("Missions");
    } else if (punish == flowkeys::kExercise) {
        startSequence("Father_Punish");
    } else {
        engine::Log::error("LevelManager: stored \"punish\" is {}, neither a chore (1) nor an "
                           "exercise (0)",
                           punish);
        startSequence(showWayOut());
    }
}

// Nothing was set up (a damaged store): the player canvas holds Skip, the one way out. It
// belongs to the level's GameControll, which may start after this component.
engine::Sequence LevelManager::showWayOut() {
    co_await nextFrame();
    showPlayerCanvas();
}

engine::Sequence LevelManager::Missions() {
    time().setTimeScale(1.0f);
    // Read once and kept: the lists here, the steps in Show_WashPercentage and the sound that
    // FinsishWork hides all use this index, even after serve has moved the stored counter on.
    temp = settings().getInt(flowkeys::kAttempt);
    // Each chore starts with the cloth, whatever was selected last. Washing reads the same key to
    // pick the tool and the moment its flag opens.
    settings().setInt(flowkeys::kCleaner, flowkeys::kCloth);

    const engine::SceneObject* marker = entryAt(PlayerPosition, temp);
    // Tested before anything is shown, because placePlayerAt uses the player unchecked. On failure
    // the only thing left to do is offer Skip.
    if (!player || !marker) {
        engine::Log::error("Player or PlayerPosition is null!");
        startSequence(showWayOut());
        co_return;
    }
    if (kit::PlayerController* controller = playerController())
        controller->standingHeight = temp == 2 ? 2.5f : 1.0f;
    placePlayerAt(*marker);
    setShown(blank_pannel, true);
    co_await wait(1.0f);

    setEntryShown(mission_sound, temp, true);
    setShown(blank_pannel, false);
    setShown(wash_pannel, true);
    showPlayerCanvas();
    SoundManager::SetMusicVolume(0.7f);
    engine::Log::debug("{}", temp);
    setEntryShown(Punishment_mission, temp, true);
    setEntryShown(PlayerItemTrue, temp, true);
    co_await wait(1.0f);

    hideHouseMother();
}

engine::Sequence LevelManager::Father_Punish() {
    time().setTimeScale(1.0f);
    const int index = settings().getInt(flowkeys::kFatherPunish);
    // The cloth and broom choice plays no part in an exercise, where chooseTool takes car_Cleaner
    // whatever is selected.
    setShown(cloth_btn, false);
    setShown(broom_btn, false);
    putSprite(broom_btn, broom_sprite);

    const engine::SceneObject* marker = entryAt(playerposition_fatherlvl, index);
    if (!player || !marker) {
        engine::Log::error("Player or playerposition_fatherlvl is null!");
        startSequence(showWayOut());
        co_return;
    }
    if (kit::PlayerController* controller = playerController()) {
        controller->standingHeight = index == 1 ? 3.5f : 3.0f;
        // Crouching is the push-up itself: for index 0, each press that takes the player down
        // reaches PushUp_Mission through the hook set in awake.
        controller->crouchingHeight = 1.5f;
    }
    placePlayerAt(*marker);
    setShown(blank_pannel, true);
    co_await wait(0.5f);

    showExerciseControls(index);
    setShown(Pushup_pannel, true);
    setEntryShown(fatherpunish_sound, index, true);
    setShown(blank_pannel, false);
    showPlayerCanvas();
    SoundManager::SetMusicVolume(0.7f);
    setEntryShown(fatherpunish_list, index, true);
    co_await wait(0.5f);

    hideHouseMother();
}

// Index 1 is the laps, which need the joystick, the wash button and car_Cleaner; index 0 is the
// push-ups, which need neither of the first two. Any other index leaves the controls as they are.
void LevelManager::showExerciseControls(int index) {
    if (index == 1) {
        setShown(wash_btn, true);
        setShown(joystick, true);
        if (pushup_text) pushup_text->text.clear();
        setShown(lap_base, true);
        setShown(car_Cleaner, true);
    } else if (index == 0) {
        setShown(wash_btn, false);
        setShown(joystick, false);
        setShown(pushup_btn, true);
        if (pushup_text) pushup_text->text = fmt::format("0/{}", kPushUps);
        setShown(pushup_base, true);
    }
}

void LevelManager::Finish_work() {
    startSequence("FinsishWork");
}

engine::Sequence LevelManager::FinsishWork() {
    if (misson_complete) misson_complete->play();
    setEntryShown(mission_sound, temp, false);
    co_await wait(2.3f);

    if (misson_complete) misson_complete->stop();
    setShown(blank_pannel, true);
    setShown(served_pannel, true);
    setShown(wash_pannel, false);
    co_await wait(1.0f);

    setShown(blank_pannel, false);
    requestInterstitial();
    Skip();
}

// Leaves at once and counts the punishment as served. With a stored "punish" of neither kind no
// counter moves, yet the house still loads, which is what makes this the way out after a failed
// setup.
void LevelManager::Skip() {
    const int punish = settings().getInt(flowkeys::kPunish);
    if (punish == flowkeys::kChore) serve(flowkeys::kAttempt);
    if (punish == flowkeys::kExercise) serve(flowkeys::kFatherPunish);
    requestInterstitial();
    returnToHouse();
}

engine::Sequence LevelManager::FatherM_Complete() {
    // Served before the waits, unlike a chore, so leaving early cannot lose it. After push-ups the
    // counter goes from 0 to 1, which also makes pushUpsDue false, so crouching during the two
    // seconds adds no more.
    serve(flowkeys::kFatherPunish);
    if (f_mission) f_mission->play();
    co_await wait(1.0f);

    setShown(Pushup_pannel, false);
    setShown(blank_pannel, true);
    setShown(served_pannel, true);
    co_await wait(1.0f);

    requestInterstitial();
    returnToHouse();
}

void LevelManager::On_Washing() {
    startSequence("Washing");
}

engine::Sequence LevelManager::Washing() {
    chooseTool();
    engine::Ref<engine::Animator> tool =
        Cleaner ? Cleaner->getComponent<engine::Animator>() : nullptr;
    // Leaves before the flag is opened, so a press without an animated tool counts nothing and
    // shows no miss.
    if (!tool) co_return;

    // The broom counts while it sweeps, the cloth only once its stroke is over.
    const int selected = settings().getInt(flowkeys::kCleaner);
    // contacts_ only grows, so finding the same value after the stroke means that nothing was
    // counted during it.
    const int contactsBefore = contacts_;
    if (selected == flowkeys::kBroom) istrigger = true;
    tool->setBool("iswashing", true);
    co_await wait(kStrokeSeconds);

    if (selected == flowkeys::kCloth) istrigger = true;
    // Tested again because the tool may have gone during the wait.
    if (tool) tool->setBool("iswashing", false);
    // A ray opened just now has looked once by the next frame.
    co_await nextFrame();
    if (contacts_ == contactsBefore) missedStroke();
}

void LevelManager::missedStroke() {
    if (!aim_sign) return;
    const int punish = settings().getInt(flowkeys::kPunish);
    // A chore's index is in temp, which only Missions reads from the store; an exercise has to ask
    // the store for its own.
    if (punish == flowkeys::kChore) aim_sign->missedChore(temp);
    if (punish == flowkeys::kExercise)
        aim_sign->missedExercise(settings().getInt(flowkeys::kFatherPunish));
}

// Called by DirtCleaner for each counted contact, before any removal. It moves the number Washing
// compares and takes down a sign left by an earlier miss.
void LevelManager::contactCounted() {
    ++contacts_;
    if (aim_sign) aim_sign->counted();
}

// Chosen afresh for every stroke, because the tool buttons only store the selection and swap what
// is shown, leaving Cleaner as it was.
void LevelManager::chooseTool() {
    const int punish = settings().getInt(flowkeys::kPunish);
    if (punish == flowkeys::kChore) {
        const int selected = settings().getInt(flowkeys::kCleaner);
        if (selected == flowkeys::kBroom) Cleaner = broom_Cleaner;
        if (selected == flowkeys::kCloth) Cleaner = cloth_cleaner;
    } else if (punish == flowkeys::kExercise) {
        Cleaner = car_Cleaner;
    }
}

void LevelManager::Broom_Cleaner() {
    selectTool(flowkeys::kBroom, broom_Cleaner, cloth_cleaner, broom_sprite);
}

void LevelManager::Cloth_Cleaner() {
    selectTool(flowkeys::kCloth, cloth_cleaner, broom_Cleaner, cloth_sprite);
}

void LevelManager::selectTool(int stored, const engine::Ref<engine::SceneObject>& chosen,
                              const engine::Ref<engine::SceneObject>& other,
                              const std::string& sprite) {
    settings().setInt(flowkeys::kCleaner, stored);
    setShown(car_Cleaner, false);
    setShown(other, false);
    setShown(chosen, true);
    putSprite(Cleaner_btn, sprite);
}

void LevelManager::Show_WashPercentage() {
    // Indexed by chore. From an empty bar to 0.8, chore 0 takes 29 steps (28 × 0.028 is only
    // 0.784), chore 1 takes 8 and chore 2 takes 4. A chore beyond the table moves no bar.
    static constexpr float kSteps[] = {0.028f, 0.1f, 0.2f};
    if (temp < 0 || temp >= static_cast<int>(std::size(kSteps))) return;
    if (!wash_fillbar) {
        engine::Log::warning("LevelManager: wash_fillbar is not set");
        return;
    }
    if (fill(*wash_fillbar, kSteps[temp]) >= kChoreDoneAt) Finish_work();
}

void LevelManager::PushUp_Mission() {
    ++pushup_count;
    // Presses after the last still count; the text never reads past its goal.
    if (pushup_text)
        pushup_text->text = fmt::format("{}/{}", std::min(pushup_count, kPushUps), kPushUps);
    // Without a bar this stays 0, so the text and sound go on but the exercise does not complete.
    const float filled = pushup_fillbar ? fill(*pushup_fillbar, kPushUpStep) : 0.0f;
    if (pushup_sound) pushup_sound->play();
    // Exactly full: the bar's clamp is what makes the twentieth step land on 1.
    if (filled == 1.0f) startSequence("FatherM_Complete");
}

void LevelManager::LapMission() {
    if (!lapfill_bar) {
        engine::Log::warning("LevelManager: lapfill_bar is not set");
        return;
    }
    // Fifteen steps of 0.066 make 0.99, so from empty it is the sixteenth that reaches 1. The bar
    // then stays full and a further call passes the test too; serve keeps the counter from moving
    // twice.
    if (fill(*lapfill_bar, kLapStep) >= 1.0f) startSequence("FatherM_Complete");
}

kit::PlayerController* LevelManager::playerController() const {
    return player ? player->getComponent<kit::PlayerController>() : nullptr;
}

// The caller must have checked player; both setup sequences do so before they come here.
void LevelManager::placePlayerAt(const engine::SceneObject& marker) {
    player->setPosition(marker.position());
    player->setRotation(marker.rotation());
}

void LevelManager::serve(std::string_view counter) {
    // Several paths can end one punishment, such as Skip pressed while FatherM_Complete waits.
    // Without this guard a counter at 0 would go to 2 and the exercise at index 1 would be passed
    // over.
    if (served) return;
    served = true;
    settings().setInt(counter, settings().getInt(counter) + 1);
    settings().setInt(flowkeys::kPunishmentOwed, flowkeys::kNoPunishmentOwed);
}

void LevelManager::requestInterstitial() {
    engine().services().get<services::AdService>().requestInterstitial();
}

void LevelManager::returnToHouse() {
    // Both keys are written before the load, so they are in place when the next scene starts.
    settings().setInt(flowkeys::kPlay, 1);
    settings().setInt(flowkeys::kTry, 0);
    engine().scenes().load("GamePlay");
}

} // namespace game
