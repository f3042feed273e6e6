/*
 * Plays the game by itself, deciding before each frame what to press. A newly started scene is
 * noted first, which replaces what was known of the old one; then the end panels are checked,
 * waiting panels are clicked on, and the house or punishment player takes its step. Catches are
 * added up from scene starts and the game-over panel together.
 */
#include "app/autoplay/AutoPlayer.h"

#include "app/autoplay/PlayFrame.h"
#include "app/autoplay/Story.h"
#include "engine/Engine.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "game/level/FlowKeys.h"
#include "game/level/GameControll.h"
#include "kit/PlayerController.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace app {

namespace {

constexpr const char* kHouse = "GamePlay";
constexpr const char* kPunishment = "PunishmentLevel";
// The last panel stays up this long before the run ends.
constexpr double kLinger = 1.0;
constexpr double kPressEvery = 0.5;
// The buttons that move on from a panel that waits, by their object's name.
constexpr std::array<std::string_view, 4> kMovingOn{"Skip", "Start", "Play", "Continue"};

bool shown(const engine::Ref<engine::SceneObject>& object) {
    return object && object->activeInHierarchy();
}

std::string plural(int count, const char* one, const char* many) {
    return fmt::format("{} {}", count, count == 1 ? one : many);
}

// Matches part of a name, case included: "SkipButton" counts and "Replay" does not.
bool movesOn(const engine::SceneObject& object) {
    return std::ranges::any_of(kMovingOn, [&object](std::string_view word) {
        return object.name().find(word) != std::string::npos;
    });
}

// The on-screen controls of play: their skip button gives up a punishment.
bool inPlay(const engine::SceneObject& object) {
    // The walk starts at the parent, so the object's own name is not looked at.
    for (const engine::SceneObject* above = object.parent(); above; above = above->parent())
        if (above->name() == "PlayerCanvas") return true;
    return false;
}

} // namespace

// Taking the start count here means a scene started earlier is not noted; the first one handled is
// the next to start.
AutoPlayer::AutoPlayer(engine::Engine& engine, std::uint32_t seed, float skill, bool readsHud)
    : engine_(engine), controls_(engine.input()), random_(seed), skill_(skill), readsHud_(readsHud),
      startsSeen_(engine.scenes().startCount()) {
    tell("plays seed {} at skill {:.2f}{}", seed, skill, readsHud ? ", reading the HUD" : "");
}

bool AutoPlayer::beforeFrame(double time, float delta) {
    controls_.beginFrame();
    engine::Scene* scene = engine_.scenes().active();
    if (!scene) return true;
    if (engine_.scenes().startCount() != startsSeen_) {
        startsSeen_ = engine_.scenes().startCount();
        noteSceneStart(*scene);
    }
    // With an end at 32.0 s, frames at 32.9 still return true and the one at 33.0 returns false.
    if (endedAt_) return time - *endedAt_ < kLinger;
    if (watchTheEnds(time)) return true;
    pressOn(time);
    kit::PlayerController* player = player_.get();
    if (!player || !player->object().activeInHierarchy()) return true;
    PlayFrame frame{engine_, controls_, *player, random_, time, delta};
    if (house_) house_->step(frame);
    if (punishment_) punishment_->step(frame);
    return true;
}

void AutoPlayer::noteSceneStart(engine::Scene& scene) {
    const engine::Settings& stored = engine_.settings();
    const int attempt = stored.getInt(game::flowkeys::kAttempt);
    const int father = stored.getInt(game::flowkeys::kFatherPunish);
    // A negative count means nothing was taken from the store yet. Stored counts of 2 and 1 make
    // it 3, and later scenes leave that base alone.
    if (catches_ < 0) catches_ = attempt + father;
    // Must come before scene_ and serving_ are overwritten, as they still describe the punishment
    // just left.
    if (scene_ == kPunishment && !serving_.empty()) tell("{} done", serving_);
    serving_.clear();
    scene_ = scene.name();
    house_.reset();
    punishment_.reset();
    movingOn_.clear();
    player_ = {};
    for (const auto& object : scene.objects()) {
        if (movesOn(*object) && !inPlay(*object) && object->getComponent<engine::Button>())
            movingOn_.emplace_back(object.get());
        if (object->tag() == "Player" && !player_)
            player_ = object->getComponent<kit::PlayerController>();
    }
    if (scene_ == kHouse) house_.emplace(HouseMap::read(scene), skill_, readsHud_);
    if (scene_ != kPunishment) return;
    punishment_.emplace(scene);
    ++catches_;
    // The message counts from one and the chore from zero: a stored attempt of 0 tells "attempt 1"
    // and serves "chore 0".
    if (stored.getInt(game::flowkeys::kPunish) == game::flowkeys::kChore) {
        tell("caught (attempt {})", attempt + 1);
        serving_ = fmt::format("chore {}", attempt);
    } else {
        tell("seen by the father (sighting {})", father + 1);
        serving_ = fmt::format("exercise {}", father);
    }
}

bool AutoPlayer::watchTheEnds(double time) {
    const game::GameControll* control = game::GameControll::instance.get();
    if (!control || scene_ != kHouse) return false;
    if (shown(control->gameOverPanel)) {
        // Scene starts count only catches that lead to a punishment, so this one is added here.
        // Setting endedAt_ keeps beforeFrame from coming back and counting it twice.
        ++catches_;
        tell("game over after {}", plural(catches_, "catch", "catches"));
        endedAt_ = time;
        return true;
    }
    // The flag stays set, so the escape is told once and play is held from then on. Only the
    // level-complete panel starts the closing wait.
    if (!escaping_ && (shown(control->End_Scene) || shown(control->lvlcomplete_pannel))) {
        escaping_ = true;
        tell("escaped after {}", plural(catches_, "catch", "catches"));
    }
    if (shown(control->lvlcomplete_pannel)) endedAt_ = time;
    return escaping_;
}

void AutoPlayer::pressOn(double time) {
    // After a click at 10.0 s the next try comes at 10.5. A pass in which no click succeeds leaves
    // pressedAt_ alone, so the next call tries again at once.
    if (time - pressedAt_ < kPressEvery) return;
    for (const auto& object : movingOn_)
        if (Controls::click(object.get())) {
            pressedAt_ = time;
            return;
        }
}

} // namespace app
