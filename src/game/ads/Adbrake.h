#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"
#include "engine/sequence/Sequence.h"

namespace game {

// An ad break: while its object is active, every `delaye` seconds it shows
// its panel for 3 seconds, then asks for an interstitial and hides it again.
class Adbrake : public engine::Component {
public:
    // The first ad break to become active.
    static engine::Ref<Adbrake> Instance;

    engine::Ref<engine::SceneObject> adbrakepannel;
    float delaye = 45.0f;

    void describe(engine::Describer& d) override;

    engine::Sequence AdBreak();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::SequenceHandle routine;
};

} // namespace game
