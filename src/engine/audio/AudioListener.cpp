/*
 * Puts the component in the audio system's list of ears on enable and takes it out again on
 * disable or destruction.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/object/Systems.h"

namespace engine {

void AudioListener::describe(Describer&) {
}

void AudioListener::onEnable() {
    engine().audio().attachListener(*this);
}

void AudioListener::onDisable() {
    engine().audio().detachListener(*this);
}

void AudioListener::onDestroy() {
    engine().audio().detachListener(*this);
}

} // namespace engine
