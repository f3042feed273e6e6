#pragma once

#include "engine/refusal/Refusal.h"
#include "game/difficulty/Difficulty.h"

#include <array>
#include <filesystem>

namespace game {

// What one difficulty multiplies, each named in the factor file after the
// field it scales; 1 everywhere plays the house as its scene file says.
struct DifficultyFactors {
    // The mother's sight: how far and how wide (the cone's outer angle).
    float seeDistance = 1.0f;
    float enemyFOV = 1.0f;
    // Her hearing radius.
    float closeDistance = 1.0f;
    // Her pace, which in the house is the same walking and chasing.
    float walkSpeed = 1.0f;
    float catchDistance = 1.0f;
    // How long she keeps after him blind once she has lost sight of him.
    float lostTime = 1.0f;
    // The father's sight zone, across the floor.
    float fatherSight = 1.0f;

    bool operator==(const DifficultyFactors&) const = default;
};

// The factors of every difficulty, from the assets' "difficulty.json":
//   { "Easy": { "seeDistance": 0.8, ... }, "Normal": { ... }, "Hard": { ... } }
// Each level names every factor, each a positive finite number, and Normal's
// are all 1. A game run
// whose assets have no such file plays every difficulty as Normal. Kept
// among the engine's services, where the run puts it before the first scene.
class DifficultyTable {
public:
    static constexpr const char* kFileName = "difficulty.json";

    // None with the table filled, or the one line that names the file and
    // what was wrong: "difficulty.json: Hard: lostTime: expected a positive
    // finite number, got 0". The table is left as it was when refused.
    engine::Refusal load(const std::filesystem::path& file);
    // The assets folder's file, when it has one; none when it has none.
    engine::Refusal loadFrom(const std::filesystem::path& assetsDir);

    const DifficultyFactors& factors(Difficulty difficulty) const {
        return levels_[static_cast<std::size_t>(difficulty)];
    }
    // True once a file is loaded: without one, Easy and Hard play as Normal.
    bool loaded() const { return loaded_; }

private:
    std::array<DifficultyFactors, kDifficulties.size()> levels_{};
    bool loaded_ = false;
};

} // namespace game
