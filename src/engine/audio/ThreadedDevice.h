#pragma once

#include "engine/audio/AudioDevice.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

// Runs a device on a thread of its own. The game thread only queues its
// calls; the thread plays them, in order and frame by frame, within a few
// milliseconds, so no call into the device (nor the locks it takes against
// its mixer) costs the game's frame. The thread touches nothing of the game
// but the clips, which outlive every voice. Its log lines are written out on
// the game thread at a later frame's end.
class ThreadedDevice : public AudioDevice {
public:
    using Opener = std::function<std::unique_ptr<AudioDevice>(std::string& why)>;
    // The device `open` makes on the new thread; none, with `why` set and
    // the thread ended, when it makes none.
    static std::unique_ptr<ThreadedDevice> open(const Opener& open, std::string& why);
    // Plays every call queued so far, then ends the device on its thread.
    ~ThreadedDevice() override;

    void setListener(const Vec3& position, const Quat& rotation, float gain) override;
    Voice start(const VoiceState& state, float offset) override;
    void update(Voice voice, const VoiceState& state) override;
    void stop(Voice voice) override;
    void load(const AudioClip& clip) override;
    void endFrame() override;

    // Waits until the device has played every call made so far, and writes
    // out its log lines.
    void drain();

private:
    struct Worker;
    explicit ThreadedDevice(std::unique_ptr<Worker> worker);

    std::unique_ptr<Worker> worker_;
    Voice next_ = 1;
};

} // namespace engine
