/*
 * Reads the factor file into a table with one set of factors per difficulty, refusing the whole
 * file at the first fault. loadFrom decides whether there is a file to read, load checks the
 * difficulty names and hands each level to readLevel, and readLevel checks and stores the single
 * factors. Results gather in a local array and reach the table only when all three levels have
 * passed.
 */
#include "game/difficulty/DifficultyFactors.h"

#include "engine/content/JsonFile.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <string>
#include <utility>

namespace game {

namespace {

using Json = engine::JsonFile::Json;

// Pairs each name in the file with the member it fills. The list serves both to reject unknown
// names and to demand missing ones, so a new factor needs a row here: without it, its name is
// refused as unknown.
constexpr std::pair<const char*, float DifficultyFactors::*> kFactors[] = {
    {"seeDistance", &DifficultyFactors::seeDistance},
    {"enemyFOV", &DifficultyFactors::enemyFOV},
    {"closeDistance", &DifficultyFactors::closeDistance},
    {"walkSpeed", &DifficultyFactors::walkSpeed},
    {"catchDistance", &DifficultyFactors::catchDistance},
    {"lostTime", &DifficultyFactors::lostTime},
    {"fatherSight", &DifficultyFactors::fatherSight},
};

bool isFactorName(const std::string& key) {
    return std::ranges::any_of(kFactors,
                               [&key](const auto& factor) { return key == factor.first; });
}

// An empty text when `level` reads into `factors`, else what was wrong.
std::string readLevel(const Json& level, Difficulty difficulty, DifficultyFactors& factors) {
    // Unknown names are looked for before missing ones, so a misspelt "walkSpeed" is reported as
    // the unknown word that was written, not as a missing factor.
    if (!level.is_object()) return "expected a record of factors";
    for (const auto& [key, value] : level.items())
        if (!isFactorName(key))
            return fmt::format("unknown factor {}", engine::JsonFile::shownKey(key));
    for (const auto& [name, member] : kFactors) {
        if (!level.contains(name)) return fmt::format("{}: missing", name);
        const Json& value = level[name];
        // Anything that is not a number counts as 0 and so fails the positive test below, which
        // then shows the value as written. The finite test is made on the float: 1e39 fits a
        // double but becomes infinity as a float.
        const double number = value.is_number() ? value.get<double>() : 0.0;
        // A factor past a float's range would scale a field to infinity.
        if (number <= 0.0 || !std::isfinite(static_cast<float>(number)))
            return fmt::format("{}: expected a positive finite number, got {}", name,
                               engine::JsonFile::shown(value));
        // Normal is the house as its scene file says, so it scales nothing.
        if (difficulty == Difficulty::Normal && number != 1.0)
            return fmt::format("{}: expected 1 (Normal scales nothing), got {}", name,
                               engine::JsonFile::shown(value));
        // Factors before a faulty one are already written when a refusal comes, so the caller must
        // pass a set it can throw away, as load does.
        factors.*member = static_cast<float>(number);
    }
    return "";
}

} // namespace

engine::Refusal DifficultyTable::load(const std::filesystem::path& file) {
    Json document;
    if (engine::Refusal refusal = engine::JsonFile::read(file, document)) return refusal;
    const std::string name = file.filename().string();
    if (!document.is_object())
        return engine::Refusal(fmt::format("{}: expected a record of difficulties", name));
    for (const auto& [key, level] : document.items()) {
        // A named capture: not every compiler captures a structured binding yet.
        if (std::ranges::none_of(kDifficulties,
                                 [&key = key](Difficulty d) { return key == difficultyName(d); }))
            return engine::Refusal(fmt::format("{}: unknown difficulty {} (Easy, Normal or Hard)",
                                               name, engine::JsonFile::shownKey(key)));
    }
    // A refusal at Hard, after Easy and Normal were read, drops this array and leaves `levels_`
    // and `loaded_` untouched.
    std::array<DifficultyFactors, kDifficulties.size()> levels{};
    for (const Difficulty difficulty : kDifficulties) {
        const std::string level(difficultyName(difficulty));
        if (!document.contains(level))
            return engine::Refusal(fmt::format("{}: {}: missing", name, level));
        // The enum values 0, 1 and 2 are the array positions, the same indexing that factors()
        // uses.
        DifficultyFactors& factors = levels[static_cast<std::size_t>(difficulty)];
        if (std::string reason = readLevel(document[level], difficulty, factors); !reason.empty())
            return engine::Refusal(fmt::format("{}: {}: {}", name, level, reason));
    }
    levels_ = levels;
    loaded_ = true;
    return engine::Refusal::none();
}

engine::Refusal DifficultyTable::loadFrom(const std::filesystem::path& assetsDir) {
    const std::filesystem::path file = assetsDir / kFileName;
    // A file that cannot even be looked at is refused by the load, with its reason.
    std::error_code error;
    // Only a file known to be absent counts as no file, leaving `loaded_` as it is. When the check
    // itself fails, `error` is set and control goes on to load.
    if (!std::filesystem::exists(file, error) && !error) return engine::Refusal::none();
    return load(file);
}

} // namespace game
