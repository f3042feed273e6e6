/*
 * Passes car dust that enters the zone on to be counted while LevelManager::istrigger is false,
 * and finishes the level's work once enough dust objects are gone.
 */
#include "game/punishment/Wash_Sofa.h"

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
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

Wash_Sofa::Wash_Sofa() : DirtZone(kKinds, true) {
}

void Wash_Sofa::onTriggerEnter(engine::Collider& other) {
    engine::Log::debug(LevelManager::istrigger ? "True" : "False");
    // The flag is only read here, so contacts go on counting until some other code sets it.
    if (LevelManager::istrigger) return;
    if (const DirtKind* kind = kindOf(other.object().tag())) count(other.object(), *kind);
}

// Only the first effect stops: the dust's own splash plays its burst out.
void Wash_Sofa::onTriggerExit(engine::Collider& other) {
    if (!kindLeaving(other)) return;
    if (cleaning_sound) cleaning_sound->stop();
    if (particleEffect) particleEffect->stop();
}

void Wash_Sofa::removed(const engine::SceneObject& dirt, const DirtKind&) {
    ++broom_counter;
    engine::Log::debug("Broom Counter: {}", broom_counter);
    // Equality makes the finish happen once: the fifth removal passes, while a sixth makes the
    // counter 6 and returns, since each Finish_work call would run its own sequence.
    if (broom_counter != kRemovalsToFinish) return;
    if (LevelManager* level = levelFor(dirt)) level->Finish_work();
}

} // namespace game
