/*
 * Turns trigger contacts with objects tagged Enemy into a line on the level's message board. Both
 * trigger callbacks go through announce, which picks entry counter from the list it was handed,
 * and a delayed Empty_Text clears the same line again. The board is looked up afresh each time, so
 * a level without one costs only a warning.
 */
#include "game/watchers/Mom_Detection.h"

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/Describer.h"
#include "engine/ui/Text.h"
#include "game/level/GamePlayManager.h"

namespace game {

void Mom_Detection::describe(engine::Describer& d) {
    d.field("counter", counter);
    d.operation("Empty_Text", &Mom_Detection::Empty_Text);
}

void Mom_Detection::onTriggerEnter(engine::Collider& other) {
    if (other.object().tag() == "Enemy") announce(&GamePlayManager::enter_str, "enter_str");
}

void Mom_Detection::onTriggerExit(engine::Collider& other) {
    if (other.object().tag() == "Enemy") announce(&GamePlayManager::exit_str, "exit_str");
}

// Each call empties whatever shows when it comes: a leave soon after an
// arrival is cut short by the arrival's call.
void Mom_Detection::Empty_Text() {
    if (engine::Text* line = messageLine()) line->text.clear();
}

void Mom_Detection::announce(Lines lines, std::string_view listName) {
    engine::Text* line = messageLine();
    if (!line) return;
    // messageLine has returned a line, so Instance is not null here and the member pointer can be
    // applied to it.
    const std::vector<std::string>& texts = GamePlayManager::Instance.get()->*lines;
    // With three texts, a counter of 0 to 2 passes; 3 or -1 warns and leaves the line as it was.
    if (counter < 0 || counter >= static_cast<int>(texts.size())) {
        engine::Log::warning("Mom_Detection on {}: {} has no entry {}", object().path(), listName,
                             counter);
        return;
    }
    line->text = texts[static_cast<std::size_t>(counter)];
    invoke("Empty_Text", kShownSeconds);
}

engine::Text* Mom_Detection::messageLine() const {
    const GamePlayManager* board = GamePlayManager::Instance.get();
    if (board && board->message) return board->message.get();
    engine::Log::warning("Mom_Detection on {}: {}", object().path(),
                         board ? "GamePlayManager has no message line"
                               : "the level has no GamePlayManager");
    return nullptr;
}

} // namespace game
