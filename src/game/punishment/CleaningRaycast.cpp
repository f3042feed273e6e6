/*
 * Counts dirt met by a ray from the tool, at most one contact for each opening of
 * LevelManager::istrigger. update finds the object and its table row, the base class's count does
 * the fading and hiding, and removed passes a finished object on to the level's bars.
 */
#include "game/punishment/CleaningRaycast.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflection/Describer.h"
#include "engine/render/ParticleEffect.h"
#include "game/punishment/LevelManager.h"

#include <array>

namespace game {

namespace {

constexpr const char* kFeetLine = "Feet cleaning effect started!";
constexpr const char* kDustLine = "Dust cleaning effect started!";

// With UnlessPlaying in every row, quick successive contacts let the sound run on instead of
// cutting it back to its start.
constexpr std::array<DirtKind, 4> kKinds{{
    {"feet", false, 2, 0.35f, CleaningEffect::First, kFeetLine, CleaningSound::UnlessPlaying},
    {"kdust", true, 3, 0.6f, CleaningEffect::Second, kDustLine, CleaningSound::UnlessPlaying},
    {"ChairDust", false, 2, 0.35f, CleaningEffect::First, kFeetLine, CleaningSound::UnlessPlaying},
    {"car_dust", false, 2, 0.35f, CleaningEffect::First, kFeetLine, CleaningSound::UnlessPlaying},
}};

// Comes before the lap bar is full when only car dust is cleaned: 15 steps of 0.066 make 0.99.
constexpr int kRemovalsToFinish = 15;

} // namespace

CleaningRaycast::CleaningRaycast() : DirtCleaner(kKinds, true) {
}

void CleaningRaycast::describe(engine::Describer& d) {
    d.field("rayDistance", rayDistance);
    d.field("detectionLayer", detectionLayer);
    d.field("cleaning_sound", cleaning_sound);
    d.field("particleEffect", particleEffect);
    d.field("particlesEffect_second", particlesEffect_second);
}

void CleaningRaycast::update() {
    if (!LevelManager::istrigger) return;
    const engine::SceneObject& tool = object();
    const auto hit =
        engine().physics().raycast(tool.position(), tool.forward(), rayDistance, detectionLayer);
    // Returning before the flag is closed lets the same stroke go on looking in the next frame.
    if (!hit || !hit->object) return;
    const DirtKind* kind = kindOf(hit->object->tag());
    if (!kind) return;
    count(*hit->object, *kind);
    LevelManager::istrigger = false;
}

engine::ParticleEffect* CleaningRaycast::effect(CleaningEffect which) const {
    return which == CleaningEffect::First ? particleEffect.get() : particlesEffect_second.get();
}

engine::AudioSource* CleaningRaycast::sound() const {
    return cleaning_sound.get();
}

void CleaningRaycast::removed(const engine::SceneObject& dirt, const DirtKind& kind) {
    // Counts all kinds together, although the total is compared only when car dust goes.
    ++broom_counter;
    LevelManager* level = levelFor(dirt);
    if (!level) return;
    if (kind.tag != "car_dust") {
        level->Show_WashPercentage();
        return;
    }
    level->LapMission();
    // Equality rather than "at least" keeps a sixteenth removal from starting the finish again.
    if (broom_counter == kRemovalsToFinish) level->Finish_work();
}

} // namespace game
