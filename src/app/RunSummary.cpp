#include "app/RunSummary.h"

#include "engine/Engine.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "game/level/GameControll.h"
#include "game/level/GamePlayManager.h"

#include <fmt/format.h>

namespace app {

namespace {

constexpr const char* kHouse = "GamePlay";
constexpr const char* kPunishment = "PunishmentLevel";

bool shown(const engine::Ref<engine::SceneObject>& object) {
    return object && object->activeInHierarchy();
}

std::string counted(int count, const char* one, const char* many) {
    return fmt::format("{} {}", count, count == 1 ? one : many);
}

} // namespace

void RunSummary::afterFrame(engine::Engine& engine) {
    const engine::SceneManager& scenes = engine.scenes();
    if (scenes.startCount() != startsSeen_ && scenes.active()) {
        startsSeen_ = scenes.startCount();
        noteSceneStart(scenes.active()->name());
    }
    countKeys();
    watchTheEnds();
}

// Only the house's catches send the boy to the punishment level.
void RunSummary::noteSceneStart(const std::string& scene) {
    if (scene == kPunishment && scene_ == kHouse) ++catches_;
    scene_ = scene;
}

// The bar starts afresh with every start of the house.
void RunSummary::countKeys() {
    game::GamePlayManager* board = game::GamePlayManager::Instance.get();
    if (board != board_.get()) {
        board_ = board;
        keysOnBoard_ = 0;
    }
    if (!board) return;
    if (board->Counter > keysOnBoard_) keysFound_ += board->Counter - keysOnBoard_;
    keysOnBoard_ = board->Counter;
}

// The last catch shows the game-over panel instead of sending him away; the
// way out plays the ending, then shows the level-complete panel.
void RunSummary::watchTheEnds() {
    const game::GameControll* control = game::GameControll::instance.get();
    if (!control) return;
    const bool gameOver = shown(control->gameOverPanel);
    if (gameOver && !gameOverShown_) ++catches_;
    gameOverShown_ = gameOver;
    if (shown(control->End_Scene) || shown(control->lvlcomplete_pannel)) escaped_ = true;
}

std::string RunSummary::line(double seconds) const {
    return fmt::format("run ended in {} after {:.1f} s: {}, {} found, {}", scene_, seconds,
                       counted(catches_, "catch", "catches"), counted(keysFound_, "key", "keys"),
                       escaped_ ? "escaped" : "not escaped");
}

} // namespace app
