#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"

#include <cstdint>

namespace engine {

// What one playing clip sounds like this frame. Distance is already in the
// gain, so every device plays the same mix; a positional voice keeps its
// world position for panning.
struct VoiceState {
    const AudioClip* clip = nullptr;
    // The source's volume times the one-shot's scale times the distance gain.
    float gain = 1.0f;
    bool loop = false;
    bool positional = false;
    Vec3 position{0.0f};

    bool operator==(const VoiceState&) const = default;
    // Differs from `other` by more than an ear at `ear` could tell: another
    // clip or flag, a gain off by over 3 %, or a position moved by over a
    // degree as seen from the ear (10 cm at least).
    bool heardApartFrom(const VoiceState& other, const Vec3& ear) const;
};

// Where the audio system's voices go. The system keeps every clock and decides
// when a voice starts and ends; a device only makes it heard (or records it).
// Voice 0 is none.
class AudioDevice {
public:
    using Voice = std::uint32_t;

    virtual ~AudioDevice() = default;

    // The ear, in world space, and the listener volume over every voice; told
    // again only when one of them changes.
    virtual void setListener(const Vec3& position, const Quat& rotation, float gain) = 0;
    // Starts `state.clip` `offset` seconds in.
    virtual Voice start(const VoiceState& state, float offset) = 0;
    virtual void update(Voice voice, const VoiceState& state) = 0;
    virtual void stop(Voice voice) = 0;
    // Readies `clip` ahead of its first start, so that start costs no frame a file read.
    virtual void load(const AudioClip&) {}
    // Once per frame, after every start, update and stop of the frame.
    virtual void endFrame() {}

    // A voice as the device last heard of it.
    struct Sent {
        Voice id = 0;
        VoiceState state;
    };
    // Starts `voice` `played` seconds in, or tells the device how it sounds
    // now when an ear at `ear` tells that apart from what it was last told.
    void send(Sent& voice, const VoiceState& state, double played, const Vec3& ear);
};

} // namespace engine
