/*
 * Tracks a burst with a flag and a start time; whether it still plays is worked out when asked.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/reflection/Describer.h"
#include "engine/time/Duration.h"
#include "engine/time/Time.h"

namespace engine {

void ParticleEffect::describe(Describer& d) {
    d.field("duration", duration);
    d.field("loop", loop);
    d.field("playOnAwake", playOnAwake);
    d.field("material", material);
    d.operation("Play", &ParticleEffect::play);
    d.operation("Stop", &ParticleEffect::stop);
}

void ParticleEffect::awake() {
    if (playOnAwake) play();
}

void ParticleEffect::onDisable() {
    stop();
}

void ParticleEffect::play() {
    // This also covers `awake`: a disabled effect set to play on awake stays stopped.
    if (!isActiveAndEnabled()) return;
    playing_ = true;
    startedAt_ = time().time();
}

void ParticleEffect::stop() {
    playing_ = false;
}

// A burst ends by the clock, so an effect nobody asks about costs no frame.
bool ParticleEffect::isPlaying() const {
    // The flag stays true after a burst runs out; only `stop` clears it.
    if (!playing_) return false;
    return loop || !durationElapsed(time().time() - startedAt_, duration);
}

float ParticleEffect::elapsed() const {
    // Subtracts in double before narrowing, so a long-running clock does not coarsen the result.
    return static_cast<float>(time().time() - startedAt_);
}

} // namespace engine
