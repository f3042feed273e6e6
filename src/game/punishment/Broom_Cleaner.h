#pragma once

#include "engine/core/Ref.h"
#include "game/punishment/DirtCleaner.h"

namespace game {

// The trigger zone of a broom or a cloth. While the counting flag is set,
// each dirty foot, floor dust or chair dust that enters it counts one
// contact; each one cleaned away moves the chore bar. Dirt leaving the zone
// closes the flag and ends the cleaning sound and effect.
// (Not the level manager's operation of the same name, which picks the broom.)
class Broom_Cleaner : public DirtCleaner {
public:
    int broom_counter = 0;
    // The tool's own source unless the scene names one.
    engine::Ref<engine::AudioSource> cleaning_sound;
    engine::Ref<engine::ParticleEffect> particleEffect;
    engine::Ref<engine::ParticleEffect> parrticleseffect_second;

    Broom_Cleaner();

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
