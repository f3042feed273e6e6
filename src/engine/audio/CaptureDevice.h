#pragma once

#include "engine/audio/AudioDevice.h"

#include <map>
#include <string_view>
#include <vector>

namespace engine {

// A device that plays nothing and records what would be heard: each voice
// started, changed and stopped, by frame, and the listener. Tests and
// benchmarks read it; frames count from 0 and move on with each endFrame.
class CaptureDevice : public AudioDevice {
public:
    enum class Kind { Start, Update, Stop };
    struct Event {
        Kind kind;
        Voice voice;
        VoiceState state;
        float offset;
        int frame;
    };

    void setListener(const Vec3& position, const Quat& rotation, float gain) override;
    Voice start(const VoiceState& state, float offset) override;
    void update(Voice voice, const VoiceState& state) override;
    void stop(Voice voice) override;
    void endFrame() override { ++frame_; }

    const std::vector<Event>& events() const { return events_; }
    // The voices sounding now, by the order they started.
    const std::map<Voice, VoiceState>& playing() const { return playing_; }
    // The voices of a clip sounding now.
    std::vector<VoiceState> playing(std::string_view clip) const;
    // The starts of a clip's voices so far.
    std::vector<Event> starts(std::string_view clip) const;
    float listenerGain() const { return listenerGain_; }
    const Vec3& listenerPosition() const { return listenerPosition_; }
    int frame() const { return frame_; }

private:
    std::vector<Event> events_;
    std::map<Voice, VoiceState> playing_;
    Voice next_ = 1;
    int frame_ = 0;
    float listenerGain_ = 1.0f;
    Vec3 listenerPosition_{0.0f};
};

} // namespace engine
