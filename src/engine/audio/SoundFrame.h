#pragma once

#include "engine/audio/Attenuation.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <span>

namespace engine {

// A one-shot sounding in a frame; its id is new with each one-shot.
struct ShotSound {
    std::uint64_t id;
    const AudioClip* clip;
    float volumeScale;
    // Seconds since it started, this frame counted.
    double elapsed;
};

// What one source (or one sound at a point) sounds like in a frame.
struct SourceSound {
    std::uint64_t id;
    // None when no clip of its own plays, only one-shots.
    const AudioClip* clip;
    // Counts the plays of the source, so that a clip started again is a new voice.
    std::uint32_t play;
    bool loop;
    bool spatial;
    Vec3 at;
    // Its volume times the switch it answers; distance is not yet in it.
    float loudness;
    Attenuation fading;
    // Seconds into the clip, this frame counted.
    double played;
    // Its one-shots: a run of the frame's shots, oldest first.
    std::uint32_t firstShot;
    std::uint32_t shotCount;
};

// Everything heard in one frame, as the audio system tells it to its output.
struct SoundFrame {
    Vec3 ear{0.0f};
    Quat earTurn = kIdentity;
    float listenerGain = 1.0f;
    float unscaledDelta = 0.0f;
    std::span<const SourceSound> sources;
    std::span<const ShotSound> shots;
};

// Where the frames of sound go: a mixer playing them on a device, here or on
// a thread of its own.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(const SoundFrame& frame) = 0;
};

} // namespace engine
