#include "game/hand/ball_detection.h"

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/Describer.h"
#include "game/SceneRefs.h"

namespace game {

void ball_detection::describe(engine::Describer& d) {
    d.field("particles", particles);
    d.field("oh_yeah", oh_yeah);
}

// Each arrival adds one more source, and the cheer plays on the first one,
// starting over when it still sounds.
void ball_detection::onTriggerEnter(engine::Collider& other) {
    if (other.object().tag() != "Item") return;
    engine::Log::debug("{}", other.object().name());
    setShown(particles, true);
    object().addComponent<engine::AudioSource>();
    auto* cheer = object().getComponent<engine::AudioSource>();
    cheer->clip = oh_yeah;
    cheer->play();
}

} // namespace game
