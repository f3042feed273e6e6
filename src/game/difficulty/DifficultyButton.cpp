/*
 * Steps the stored difficulty on at each press and rewrites the label from the settings, keeping
 * no copy of the choice here.
 */
#include "game/difficulty/DifficultyButton.h"

#include "engine/reflection/Describer.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Text.h"
#include "game/difficulty/Difficulty.h"

#include <fmt/format.h>

namespace game {

void DifficultyButton::describe(engine::Describer& d) {
    d.field("label", label);
    d.operation("NextDifficulty", &DifficultyButton::NextDifficulty);
}

void DifficultyButton::start() {
    show();
}

void DifficultyButton::NextDifficulty() {
    // The remainder wraps the end round: Hard is 2, and (2 + 1) % 3 gives 0, Easy. An unknown
    // stored value reads as Normal, so the press leads to Hard.
    const auto next =
        (static_cast<std::size_t>(storedDifficulty(settings())) + 1) % kDifficulties.size();
    storeDifficulty(settings(), kDifficulties[next]);
    // Kept at once, as a choice made in the menu should be.
    settings().save();
    show();
}

void DifficultyButton::show() {
    if (label)
        label->text = fmt::format("Difficulty: {}", difficultyName(storedDifficulty(settings())));
}

} // namespace game
