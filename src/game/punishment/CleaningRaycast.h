#pragma once

#include "engine/memory/Ref.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/punishment/DirtCleaner.h"

namespace game {

// A short ray cast forward from a tool. While the counting flag is set it
// casts every frame; the first dirt object it meets counts one contact and
// closes the flag, anything else leaves the flag open for the next frame.
// Feet, floor and chair dust cleaned away move the chore bar; car dust moves
// the lap bar, and the fifteenth object cleaned away finishes the work.
class CleaningRaycast : public DirtCleaner {
public:
    float rayDistance = 2.0f;
    int detectionLayer = engine::kDefaultRaycastLayers;
    engine::Ref<engine::AudioSource> cleaning_sound;
    engine::Ref<engine::ParticleEffect> particleEffect;
    engine::Ref<engine::ParticleEffect> particlesEffect_second;

    CleaningRaycast();

    void describe(engine::Describer& d) override;

protected:
    void update() override;

private:
    engine::ParticleEffect* effect(CleaningEffect which) const override;
    engine::AudioSource* sound() const override;
    void removed(const engine::SceneObject& dirt, const DirtKind& kind) override;

    int broom_counter = 0;
};

} // namespace game
