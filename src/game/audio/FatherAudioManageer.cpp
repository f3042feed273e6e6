/*
 * Exposes the inherited clip list, silence and voice as fields, then registers the base class's
 * operations beside them.
 */
#include "game/audio/FatherAudioManageer.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflection/Describer.h"

namespace game {

void FatherAudioManageer::describe(engine::Describer& d) {
    d.field("audioClips", audioClips);
    d.field("delayBetweenClips", delayBetweenClips);
    d.field("voice", voice);
    describeOperations(d);
}

} // namespace game
