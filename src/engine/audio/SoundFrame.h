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

    // The same but for the clocks, which only a voice starting needs.
    bool soundsLike(const SourceSound& other) const {
        return clip == other.clip && play == other.play && loop == other.loop &&
               spatial == other.spatial && at == other.at && loudness == other.loudness &&
               fading == other.fading;
    }
};

// What changed in one frame, as the audio system tells it to its output: the
// sources new or sounding otherwise than last told (each with its one-shots),
// and those gone quiet or gone. Any other sounds as it last did.
struct SoundFrame {
    Vec3 ear{0.0f};
    Quat earTurn = kIdentity;
    float listenerGain = 1.0f;
    float unscaledDelta = 0.0f;
    std::span<const SourceSound> sources;
    std::span<const ShotSound> shots;
    std::span<const std::uint64_t> gone;
};

// Where the frames of sound go: a mixer playing them on a device, here or on
// a thread of its own.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(const SoundFrame& frame) = 0;
};

} // namespace engine
