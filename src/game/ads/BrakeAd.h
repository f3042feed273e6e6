#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"
#include "engine/sequence/Sequence.h"

namespace game {

// An ad break counted in 2-second ticks: after 24 of them it shows its panel
// for 2 seconds, then asks for an interstitial when the device has a network,
// hides the panel and counts again.
class BrakeAd : public engine::Component {
public:
    int timeCounter = 0;
    engine::Ref<engine::SceneObject> adBreak;

    void describe(engine::Describer& d) override;

    engine::Sequence CountDown();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::SequenceHandle routine;
};

} // namespace game
