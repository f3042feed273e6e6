#pragma once

#include <array>
#include <string_view>

namespace engine {
class Settings;
}

namespace game {

// How hard the house plays. Normal is the house as its scene file says; the
// others scale the mother's senses and pace and the father's sight.
enum class Difficulty { Easy = 0, Normal = 1, Hard = 2 };

inline constexpr std::array kDifficulties{Difficulty::Easy, Difficulty::Normal, Difficulty::Hard};

// "Easy", "Normal", "Hard": the names the menu shows and the factor file uses.
std::string_view difficultyName(Difficulty difficulty);

// The stored choice; Normal when none is stored, and Normal with a warning
// when the stored value is none of the three (the store keeps it as it is).
Difficulty storedDifficulty(const engine::Settings& settings);
void storeDifficulty(engine::Settings& settings, Difficulty difficulty);

} // namespace game
