/*
 * Runs the ad break as a sequence tied to the component being enabled. onEnable starts it;
 * onDisable stops it and clears the handle, so the next enable begins a full delay again.
 */
#include "game/ads/Adbrake.h"

#include "engine/object/Systems.h"
#include "engine/reflection/Describer.h"
#include "game/SceneRefs.h"
#include "services/AdService.h"

namespace game {

engine::Ref<Adbrake> Adbrake::Instance;

void Adbrake::describe(engine::Describer& d) {
    d.field("adbrakepannel", adbrakepannel);
    d.sequence("AdBreak", &Adbrake::AdBreak);
}

void Adbrake::onEnable() {
    if (!Instance) Instance = this;
    if (!routine) routine = startSequence(AdBreak(), "AdBreak");
}

void Adbrake::onDisable() {
    stopSequence(routine);
    routine = {};
}

engine::Sequence Adbrake::AdBreak() {
    for (;;) {
        co_await wait(delaye);
        setShown(adbrakepannel, true);
        co_await wait(3.0f);
        auto& ads = engine().services().get<services::AdService>();
        // When no ads are present the panel still shows; just the request is skipped.
        if (ads.present()) ads.requestInterstitial();
        setShown(adbrakepannel, false);
    }
}

} // namespace game
