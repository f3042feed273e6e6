#include "game/punishment/Wash_Sofa.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Describer.h"
#include "game/punishment/LevelManager.h"

#include <array>

namespace game {

namespace {

constexpr std::array<DirtKind, 1> kKinds{{
    {"car_dust", true, 3, 0.6f, CleaningEffect::Second, "Particle system started!",
     CleaningSound::Restart},
}};

constexpr int kRemovalsToFinish = 5;

} // namespace

Wash_Sofa::Wash_Sofa() : DirtCleaner(kKinds, true) {
}

void Wash_Sofa::describe(engine::Describer& d) {
    d.field("broom_counter", broom_counter);
    d.field("cleaning_sound", cleaning_sound);
    d.field("particleEffect", particleEffect);
    d.field("parrticleseffect_second", parrticleseffect_second);
}

void Wash_Sofa::awake() {
    if (!cleaning_sound) cleaning_sound = object().getComponent<engine::AudioSource>();
}

void Wash_Sofa::onTriggerEnter(engine::Collider& other) {
    engine::Log::info(LevelManager::istrigger ? "True" : "False");
    if (LevelManager::istrigger) return;
    if (const DirtKind* kind = kindOf(other.object().tag())) count(other.object(), *kind);
}

// Only the first effect stops: the dust's own splash plays its burst out.
void Wash_Sofa::onTriggerExit(engine::Collider& other) {
    if (!kindLeaving(other)) return;
    if (cleaning_sound) cleaning_sound->stop();
    if (particleEffect) particleEffect->stop();
}

engine::ParticleEffect* Wash_Sofa::effect(CleaningEffect which) const {
    return which == CleaningEffect::First ? particleEffect.get() : parrticleseffect_second.get();
}

engine::AudioSource* Wash_Sofa::sound() const {
    return cleaning_sound.get();
}

void Wash_Sofa::removed(const engine::SceneObject& dirt, const DirtKind&) {
    ++broom_counter;
    engine::Log::info("Broom Counter: {}", broom_counter);
    if (broom_counter != kRemovalsToFinish) return;
    if (LevelManager* level = levelFor(dirt)) level->Finish_work();
}

} // namespace game
