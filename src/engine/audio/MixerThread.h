#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundFrame.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

// Mixes on a thread of its own. The game thread only copies each frame of
// sound into a queue; the thread plays the frames, in order, through a mixer
// and its device within a few milliseconds, so neither the mixer's work nor
// a call into the device (nor the locks it takes against its own mixing)
// costs the game's frame. The thread reads nothing of the game but the
// frames and the clips they name, which the library keeps unchanged while
// the game plays. Its log lines are written out on the game thread.
class MixerThread : public SoundOutput {
public:
    using Opener = std::function<std::unique_ptr<AudioDevice>(std::string& why)>;
    // Mixes into the device `open` makes on the new thread; none, with `why`
    // set and the thread ended, when it makes none.
    static std::unique_ptr<MixerThread> open(const Opener& open, std::string& why);
    // Plays every frame queued so far, then ends the device on its thread.
    ~MixerThread() override;

    void play(const SoundFrame& frame) override;
    // Waits until the thread has played every frame so far, and writes out its log lines.
    void drain();

private:
    struct Worker;
    explicit MixerThread(std::unique_ptr<Worker> worker);

    std::unique_ptr<Worker> worker_;
};

} // namespace engine
