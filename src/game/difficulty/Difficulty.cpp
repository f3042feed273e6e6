/*
 * Translates a difficulty to its name and to and from the integer kept in the settings.
 */
#include "game/difficulty/Difficulty.h"

#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "game/level/FlowKeys.h"

namespace game {

std::string_view difficultyName(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy:
        return "Easy";
    case Difficulty::Hard:
        return "Hard";
    case Difficulty::Normal:
        break;
    }
    return "Normal";
}

Difficulty storedDifficulty(const engine::Settings& settings) {
    const int stored = settings.getInt(flowkeys::kDifficulty, static_cast<int>(Difficulty::Normal));
    // Compared with each known value instead of cast directly, so a stored 7 becomes Normal and
    // callers can use the result as an array index.
    for (const Difficulty difficulty : kDifficulties)
        if (stored == static_cast<int>(difficulty)) return difficulty;
    engine::Log::warning("stored {} is {}, not 0 (Easy), 1 (Normal) or 2 (Hard): playing Normal",
                         flowkeys::kDifficulty, stored);
    return Difficulty::Normal;
}

// Changes the settings object only; DifficultyButton calls save() itself afterwards.
void storeDifficulty(engine::Settings& settings, Difficulty difficulty) {
    settings.setInt(flowkeys::kDifficulty, static_cast<int>(difficulty));
}

} // namespace game
