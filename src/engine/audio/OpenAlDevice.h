#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>
#include <string>

namespace engine {

// Plays the voices through OpenAL Soft on the system's default output, with
// its panning (and HRTF where the user's OpenAL config asks for it). Clips
// are read from their files when loaded, or on first play, and kept. Every
// call must come from the thread that opened it.
class OpenAlDevice : public AudioDevice {
public:
    // None, with `why` set, when there is no output device to open.
    static std::unique_ptr<OpenAlDevice> open(std::string& why);
    ~OpenAlDevice() override;

    void setListener(const Vec3& position, const Quat& rotation, float gain) override;
    Voice start(const VoiceState& state, float offset) override;
    void update(Voice voice, const VoiceState& state) override;
    void stop(Voice voice) override;
    void load(const AudioClip& clip) override;
    void endFrame() override;

private:
    struct Output;
    explicit OpenAlDevice(std::unique_ptr<Output> output);

    std::unique_ptr<Output> output_;
};

} // namespace engine
