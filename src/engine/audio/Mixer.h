#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundFrame.h"

#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

// Keeps a device's voices in step with the frames the game tells: a voice
// starts with its sound, changes only as far as an ear can tell, and ends
// with the frame that no longer has it.
class Mixer : public SoundOutput {
public:
    explicit Mixer(std::unique_ptr<AudioDevice> device);

    void play(const SoundFrame& frame) override;
    AudioDevice& device() { return *device_; }

private:
    // What a source's voices were last worked out from: its place, the ear's,
    // its loudness and its fading. A NaN place equals none, so the first
    // frame works them out.
    struct Heard {
        Vec3 at{std::numeric_limits<float>::quiet_NaN()};
        Vec3 ear{0.0f};
        float loudness = 0.0f;
        Attenuation fading;
        bool spatial = false;

        bool operator==(const Heard&) const = default;
    };
    struct ShotVoice {
        std::uint64_t id;
        AudioDevice::Sent voice;
    };
    struct Voices {
        AudioDevice::Sent clip;
        std::uint32_t play = 0;
        Heard heard;
        float fade = 1.0f;
        std::vector<ShotVoice> shots;
        std::uint64_t frame = 0;
    };
    struct Listened {
        Vec3 position{std::numeric_limits<float>::quiet_NaN()};
        Quat rotation = kIdentity;
        float gain = 1.0f;

        bool operator==(const Listened&) const = default;
    };

    void placeListener(const SoundFrame& frame);
    void sync(Voices& voices, const SourceSound& sound, const SoundFrame& frame);
    void syncShots(Voices& voices, const SourceSound& sound, const SoundFrame& frame, bool still);
    void stop(AudioDevice::Sent& voice);
    void stopAll(Voices& voices);

    std::unique_ptr<AudioDevice> device_;
    std::unordered_map<std::uint64_t, Voices> voices_;
    std::vector<ShotVoice> shotsNow_;
    std::uint64_t frames_ = 0;
    Listened listened_;
};

} // namespace engine
