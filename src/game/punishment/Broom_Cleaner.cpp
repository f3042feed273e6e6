/*
 * Turns trigger contacts of a broom or cloth into counted strokes. An entering object is looked up
 * in the table below and handed to the base class's count, which calls back into removed once the
 * object's limit is reached. The shared LevelManager::istrigger gates the counting and is closed
 * again on exit.
 */
#include "game/punishment/Broom_Cleaner.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "game/punishment/LevelManager.h"

#include <array>

namespace game {

namespace {

// A "feet" object drops to alpha 0.35 on its first contact and is hidden on its second; "kdust"
// needs three.
constexpr std::array<DirtKind, 3> kKinds{{
    {"feet", false, 2, 0.35f, CleaningEffect::First, nullptr, CleaningSound::Restart},
    {"kdust", true, 3, 0.6f, CleaningEffect::Second, nullptr, CleaningSound::Restart},
    {"ChairDust", false, 2, 0.5f, CleaningEffect::First, nullptr, CleaningSound::FirstContact},
}};

} // namespace

Broom_Cleaner::Broom_Cleaner() : DirtZone(kKinds, false) {
}

void Broom_Cleaner::onTriggerEnter(engine::Collider& other) {
    // The flag stays open here, so several dirt objects entering during one stroke each count.
    if (!LevelManager::istrigger) return;
    if (const DirtKind* kind = kindOf(other.object().tag())) count(other.object(), *kind);
}

// One stroke, one contact: the dirt leaving closes the flag until the next press.
void Broom_Cleaner::onTriggerExit(engine::Collider& other) {
    // Null for dirt that count has just hidden, so a removal by itself leaves the flag, sound and
    // effect alone.
    const DirtKind* kind = kindLeaving(other);
    if (!kind) return;
    LevelManager::istrigger = false;
    if (cleaning_sound) cleaning_sound->stop();
    if (engine::ParticleEffect* started = effect(kind->effect)) started->stop();
}

void Broom_Cleaner::removed(const engine::SceneObject& dirt, const DirtKind&) {
    ++broom_counter;
    if (LevelManager* level = levelFor(dirt)) level->Show_WashPercentage();
}

} // namespace game
