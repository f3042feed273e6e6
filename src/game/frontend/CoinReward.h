#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class Text;
}

namespace game {

// Coins earned by play, paid each time the panel it sits on is shown (the
// level-complete panel for an escape, the served panel for a chore or an
// exercise done). A reward goes both into the purse ("Coins", what play has
// earned) and into the skin screen's balance ("Coin", what is left to spend
// on skins); neither balance is ever read into the other. `label` tells the
// player what came in and what he now has to spend.
class CoinReward : public engine::Component {
public:
    int amount = 0;
    engine::Ref<engine::Text> label;

    void describe(engine::Describer& d) override;
    engine::Refusal checkFields() const override;

    void Pay();

protected:
    void onEnable() override;
};

} // namespace game
