/*
 * Turns one contact between a tool and a dirt object into a count, an effect, a sound and a tint,
 * and hides the object once the count reaches its kind's limit. A tool finds the row with kindOf
 * or kindLeaving and passes it to count, which reaches back into the tool through effect, sound
 * and removed. Each contact is also reported to the current level manager, if there is one.
 */
#include "game/punishment/DirtCleaner.h"

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "game/punishment/LevelManager.h"

namespace game {

namespace {

constexpr engine::Color kSecondContactTint{1.0f, 0.1f, 1.0f, 0.3f};

} // namespace

DirtCleaner::DirtCleaner(std::span<const DirtKind> kinds, bool logsCounts)
    : kinds_(kinds), logsCounts_(logsCounts) {
}

const DirtKind* DirtCleaner::kindOf(const std::string& tag) const {
    for (const DirtKind& kind : kinds_)
        if (kind.tag == tag) return &kind;
    return nullptr;
}

const DirtKind* DirtCleaner::kindLeaving(const engine::Collider& other) const {
    const engine::SceneObject& dirt = other.object();
    return dirt.activeInHierarchy() ? kindOf(dirt.tag()) : nullptr;
}

void DirtCleaner::count(engine::SceneObject& dirt, const DirtKind& kind) {
    ContactCounts& counts = kind.countedById ? triggerColorTracker : triggerCounts;
    // Asked before the increment below: operator[] inserts a missing id at 0, so a later test
    // would find every object already known.
    const bool firstContact = !counts.contains(dirt.instanceId());
    startEffect(kind);
    playSound(kind, firstContact);
    const int contacts = ++counts[dirt.instanceId()];
    fade(dirt, kind, contacts);
    if (LevelManager* level = LevelManager::Instance.get()) level->contactCounted();
    if (logsCounts_) engine::Log::info("Object {} triggered {} time(s)", dirt.name(), contacts);
    // Equality, not "at least", since counts are kept after the removal. With a limit of 3,
    // contacts 1 and 2 return here, 3 goes on, and a fourth would return again.
    if (contacts != kind.limit) return;

    dirt.setActive(false);
    removed(dirt, kind);
    if (logsCounts_) engine::Log::info("{} deactivated.", dirt.name());
}

void DirtCleaner::startEffect(const DirtKind& kind) const {
    engine::ParticleEffect* started = effect(kind.effect);
    if (!started || started->isPlaying()) return;
    started->play();
    // Asked again after play, so the line is written only for an effect that did start.
    if (kind.effectLine && started->isPlaying()) engine::Log::info(kind.effectLine);
}

void DirtCleaner::playSound(const DirtKind& kind, bool firstContact) const {
    engine::AudioSource* cleaning = sound();
    if (!cleaning) return;
    switch (kind.sound) {
    case CleaningSound::Restart:
        cleaning->play();
        break;
    case CleaningSound::FirstContact:
        if (firstContact) cleaning->play();
        break;
    case CleaningSound::UnlessPlaying:
        if (!cleaning->isPlaying()) cleaning->play();
        break;
    }
}

void DirtCleaner::fade(engine::SceneObject& dirt, const DirtKind& kind, int contacts) {
    engine::SpriteRenderer* sprite = dirt.getComponent<engine::SpriteRenderer>();
    if (!sprite) return;
    if (contacts == 1) sprite->color = {1.0f, 1.0f, 1.0f, kind.firstAlpha};
    // A limit of 3 runs firstAlpha, then alpha 0.3, then hidden. With a limit of 2 the second
    // contact hides the object, so it needs no tint.
    if (contacts == 2 && kind.limit == 3) sprite->color = kSecondContactTint;
}

LevelManager* DirtCleaner::levelFor(const engine::SceneObject& dirt) const {
    LevelManager* level = LevelManager::Instance.get();
    if (!level)
        engine::Log::warning("{}: {} cleaned away without a level manager", object().name(),
                             dirt.path());
    return level;
}

} // namespace game
