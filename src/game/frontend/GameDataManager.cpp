/*
 * Holds the coin total in memory and writes it through to the settings on every change. awake
 * decides which copy becomes Instance, keeps its object across scenes and loads the stored total.
 * Adding and subtracting check the amount first, so a refused call leaves both the total and the
 * store as they were.
 */
#include "game/frontend/GameDataManager.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"
#include "engine/settings/Settings.h"
#include "game/frontend/CoinSum.h"

namespace game {

engine::Ref<GameDataManager> GameDataManager::Instance;

void GameDataManager::describe(engine::Describer& d) {
    d.operation("AddCoins", &GameDataManager::AddCoins);
    d.operation("SubtractCoins", &GameDataManager::SubtractCoins);
    d.operation("ResetCoins", &GameDataManager::ResetCoins);
}

void GameDataManager::awake() {
    if (Instance && Instance != this) {
        // The return matters: a surplus copy must not take over Instance or load a total of its
        // own.
        object().destroy();
        return;
    }
    Instance = this;
    engine().scenes().keepAcrossScenes(object());
    LoadCoins();
}

void GameDataManager::AddCoins(int amount) {
    if (amount < 0) {
        engine::Log::warning("Cannot add a negative amount of coins.");
        return;
    }
    // At the top the total stays put: 2147483600 plus 100 gives 2147483647.
    coins = coinsAfterAdding(coins, amount);
    SaveCoins();
    engine::Log::info("Added {} coins. Total: {}", amount, coins);
}

void GameDataManager::SubtractCoins(int amount) {
    if (amount < 0) {
        engine::Log::warning("Cannot subtract a negative amount of coins.");
        return;
    }
    // All or nothing: with 30 coins, taking 30 leaves 0 and taking 31 takes none, so the total is
    // not driven below zero.
    if (coins < amount) {
        engine::Log::warning("Not enough coins to subtract.");
        return;
    }
    coins -= amount;
    SaveCoins();
    engine::Log::info("Subtracted {} coins. Total: {}", amount, coins);
}

void GameDataManager::ResetCoins() {
    coins = 0;
    SaveCoins();
    engine::Log::info("Coins reset to zero.");
}

void GameDataManager::LoadCoins() {
    coins = settings().getInt(COIN_KEY, 0);
}

void GameDataManager::SaveCoins() {
    settings().setInt(COIN_KEY, coins);
    settings().save();
}

} // namespace game
