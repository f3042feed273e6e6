/*
 * Pays a fixed amount whenever the component is enabled, or when Pay is called as an operation.
 * Each call pays again; nothing here remembers an earlier payment.
 */
#include "game/frontend/CoinReward.h"

#include "engine/object/Systems.h"
#include "engine/reflection/Describer.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Text.h"
#include "game/frontend/CoinSum.h"
#include "game/frontend/GameDataManager.h"
#include "game/level/FlowKeys.h"

#include <fmt/format.h>

namespace game {

void CoinReward::describe(engine::Describer& d) {
    d.field("amount", amount);
    d.field("label", label);
    d.operation("Pay", &CoinReward::Pay);
}

engine::Refusal CoinReward::checkFields() const {
    // A negative amount would turn the reward into a charge.
    if (amount < 0)
        return engine::Refusal(fmt::format("amount: expected 0 or more coins, got {}", amount));
    return engine::Refusal::none();
}

void CoinReward::onEnable() {
    Pay();
}

void CoinReward::Pay() {
    // Without a purse this half is skipped, and the balance for skins is still paid.
    if (GameDataManager::Instance) GameDataManager::Instance->AddCoins(amount);
    const std::string_view key = flowkeys::kCoin;
    const int balance = coinsAfterAdding(settings().getInt(key), amount);
    settings().setInt(key, balance);
    settings().save();
    if (label) label->text = fmt::format("+{} coins: {} to spend on skins", amount, balance);
}

} // namespace game
