#include "game/punishment/AimSign.h"

#include "engine/reflection/Describer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <utility>

namespace game {

namespace {

constexpr const char* kShowing = "show";

} // namespace

void AimSign::describe(engine::Describer& d) {
    d.field("crosshair", crosshair);
    d.field("hint", hint);
    d.field("choreHints", choreHints);
    d.field("exerciseHints", exerciseHints);
    d.field("missColor", missColor);
    d.field("showSeconds", showSeconds);
}

// A sign cut short by a hidden canvas must not wait there for its return.
void AimSign::onDisable() {
    clear();
}

void AimSign::missedChore(int chore) {
    missed(choreHints, chore);
}

void AimSign::missedExercise(int index) {
    missed(exerciseHints, index);
}

void AimSign::missed(const std::vector<std::string>& hints, int index) {
    if (!isActiveAndEnabled()) return;
    const bool listed = index >= 0 && index < static_cast<int>(hints.size());
    stopSequence(kShowing);
    startSequence(show(listed ? hints[index] : std::string()), kShowing);
}

void AimSign::counted() {
    stopSequence(kShowing);
    clear();
}

engine::Sequence AimSign::show(std::string text) {
    if (crosshair) {
        // A sign shown again over itself keeps the colour from before the first.
        if (crosshair->color != missColor) aimColor_ = crosshair->color;
        crosshair->color = missColor;
    }
    if (hint) hint->text = std::move(text);
    co_await wait(showSeconds);
    clear();
}

void AimSign::clear() {
    if (crosshair) crosshair->color = aimColor_;
    if (hint) hint->text.clear();
}

} // namespace game
