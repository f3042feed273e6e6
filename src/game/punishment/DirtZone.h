#pragma once

#include "engine/memory/Ref.h"
#include "game/punishment/DirtCleaner.h"

namespace game {

// A cleaning tool's trigger zone: dirt entering it is a contact. The two
// zones keep the same fields; each decides when a contact counts and what
// dirt leaving the zone and a removal do.
class DirtZone : public DirtCleaner {
public:
    int broom_counter = 0;
    // The zone's own source unless the scene names one.
    engine::Ref<engine::AudioSource> cleaning_sound;
    engine::Ref<engine::ParticleEffect> particleEffect;
    engine::Ref<engine::ParticleEffect> parrticleseffect_second;

    void describe(engine::Describer& d) override;

protected:
    using DirtCleaner::DirtCleaner;

    void awake() override;

    engine::ParticleEffect* effect(CleaningEffect which) const override;
    engine::AudioSource* sound() const override;
};

} // namespace game
