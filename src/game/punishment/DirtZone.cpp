/*
 * Holds the sound and effects of a trigger-zone tool and hands them to DirtCleaner through its
 * virtual getters.
 */
#include "game/punishment/DirtZone.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"
#include "engine/render/ParticleEffect.h"

namespace game {

void DirtZone::describe(engine::Describer& d) {
    d.field("broom_counter", broom_counter);
    d.field("cleaning_sound", cleaning_sound);
    d.field("particleEffect", particleEffect);
    d.field("parrticleseffect_second", parrticleseffect_second);
}

void DirtZone::awake() {
    // A source set in the scene wins. If the object has none either, the field stays null and
    // contacts are counted silently.
    if (!cleaning_sound) cleaning_sound = object().getComponent<engine::AudioSource>();
}

engine::ParticleEffect* DirtZone::effect(CleaningEffect which) const {
    return which == CleaningEffect::First ? particleEffect.get() : parrticleseffect_second.get();
}

engine::AudioSource* DirtZone::sound() const {
    return cleaning_sound.get();
}

} // namespace game
