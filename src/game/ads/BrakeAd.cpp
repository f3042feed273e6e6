/*
 * Counts ticks in a sequence and shows the ad panel when the count is full. onEnable starts the
 * sequence if ads are present at that moment. onDisable stops it and zeroes the count, so a
 * re-enabled break starts afresh.
 */
#include "game/ads/BrakeAd.h"

#include "engine/object/Systems.h"
#include "engine/reflection/Describer.h"
#include "game/SceneRefs.h"
#include "services/AdService.h"
#include "services/Network.h"

namespace game {

namespace {

constexpr float kTick = 2.0f;
constexpr int kTicksBeforePanel = 24;

} // namespace

void BrakeAd::describe(engine::Describer& d) {
    d.field("timeCounter", timeCounter);
    d.field("adBreak", adBreak);
    d.sequence("CountDown", &BrakeAd::CountDown);
}

void BrakeAd::onEnable() {
    if (engine().services().get<services::AdService>().present() && !routine)
        routine = startSequence(CountDown(), "CountDown");
}

void BrakeAd::onDisable() {
    timeCounter = 0;
    stopSequence(routine);
    routine = {};
}

engine::Sequence BrakeAd::CountDown() {
    co_await wait(kTick);
    for (;;) {
        ++timeCounter;
        // From enabling, the count reaches 24 after 48 seconds; the panel shows until 50, and
        // counting resumes at 52 with 1.
        if (timeCounter < kTicksBeforePanel) {
            co_await wait(kTick);
            continue;
        }
        setShown(adBreak, true);
        co_await wait(kTick);
        if (engine().services().get<services::Network>().reachable())
            engine().services().get<services::AdService>().requestInterstitial();
        setShown(adBreak, false);
        timeCounter = 0;
        co_await wait(kTick);
    }
}

} // namespace game
