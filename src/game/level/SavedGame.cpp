/*
 * Resets the two saved-game flags and deletes the stored keys under the saved game's prefix.
 */
#include "game/level/SavedGame.h"

#include "engine/settings/Settings.h"
#include "game/level/FlowKeys.h"

#include <string>
#include <vector>

namespace game {

void clearSavedGame(engine::Settings& store) {
    store.setInt(flowkeys::kHasSaveGame, 0);
    store.setInt(flowkeys::kContinueSavedGame, 0);
    const std::string prefix = std::string(flowkeys::kSavedGameName) + "/";
    // Keys are gathered first and deleted afterwards, so the store is not changed while its
    // entries are walked.
    std::vector<std::string> saved;
    for (const auto& [key, value] : store.entries())
        if (key.starts_with(prefix)) saved.push_back(key);
    for (const std::string& key : saved)
        store.deleteKey(key);
}

} // namespace game
