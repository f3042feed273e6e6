#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioSystem::advance(float) {
}

} // namespace engine
