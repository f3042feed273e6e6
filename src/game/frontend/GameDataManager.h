#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"
#include "game/level/FlowKeys.h"

namespace game {

// The coin purse: one for the whole run, its balance stored under "Coins"
// and flushed to disk on every change. A copy in a later scene removes its
// own object before it reads anything.
class GameDataManager : public engine::Component {
public:
    static engine::Ref<GameDataManager> Instance;
    static constexpr std::string_view COIN_KEY = flowkeys::kCoins;

    void describe(engine::Describer& d) override;

    void AddCoins(int amount);
    void SubtractCoins(int amount);
    int GetCoins() const { return coins; }
    void ResetCoins();

protected:
    void awake() override;

private:
    void LoadCoins();
    void SaveCoins();

    int coins = 0;
};

} // namespace game
