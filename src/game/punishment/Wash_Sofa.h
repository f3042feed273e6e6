#pragma once

#include "engine/core/Ref.h"
#include "game/punishment/DirtCleaner.h"

namespace game {

// A trigger zone that washes car dust. Unlike the other tools it counts
// only while the counting flag is clear, and leaves the flag alone; the
// fifth object it cleans away finishes the work.
class Wash_Sofa : public DirtCleaner {
public:
    int broom_counter = 0;
    // The zone's own source unless the scene names one.
    engine::Ref<engine::AudioSource> cleaning_sound;
    engine::Ref<engine::ParticleEffect> particleEffect;
    engine::Ref<engine::ParticleEffect> parrticleseffect_second;

    Wash_Sofa();

    void describe(engine::Describer& d) override;

protected:
    void awake() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    engine::ParticleEffect* effect(CleaningEffect which) const override;
    engine::AudioSource* sound() const override;
    void removed(const engine::SceneObject& dirt, const DirtKind& kind) override;
};

} // namespace game
