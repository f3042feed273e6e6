/*
 * Runs a ThreadedDevice over a spy that writes down each call as text, with the thread it ran on.
 * A test makes its calls on the game thread, waits with drain() or by destroying the device, and
 * then reads the record, which has no lock of its own. The record must be declared before the
 * device, because the spy still writes to it while closing. The log test follows the opposite
 * path, from the device's thread back to the game's.
 */
#include "engine/audio/ThreadedDevice.h"

#include "engine/log/Log.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

using engine::AudioClip;
using engine::AudioDevice;
using engine::ThreadedDevice;
using engine::Vec3;
using engine::VoiceState;

namespace {

// What a spy device was told, and on which threads; it outlives the device.
struct Told {
    std::vector<std::string> calls;
    // A set keeps one entry per thread, so a size of one proves that opening, playing and closing
    // shared a single thread.
    std::set<std::thread::id> threads;
};

// Names its voices from 100 on, so that the game's names must be mapped to them.
class SpyDevice : public AudioDevice {
public:
    explicit SpyDevice(Told& told) : told_(told) { note("open"); }
    ~SpyDevice() override { note("close"); }

    void setListener(const Vec3& position, const engine::Quat&, float gain) override {
        note(fmt::format("listener {} {}", position.x, gain));
    }
    Voice start(const VoiceState& state, float offset) override {
        // Noted before next_ goes up, so the text shows the voice that is returned: 100 for the
        // first start, 101 for the second.
        note(fmt::format("start {} {} at {}", next_, state.clip->name, offset));
        return next_++;
    }
    void update(Voice voice, const VoiceState& state) override {
        note(fmt::format("update {} {}", voice, state.gain));
    }
    void stop(Voice voice) override {
        note(fmt::format("stop {}", voice));
        // Logged from whichever thread plays the call, which gives the log test a line that begins
        // off the game thread.
        engine::Log::warning("spy: stopped {}", voice);
    }
    void load(const AudioClip& clip) override { note("load " + clip.name); }
    void endFrame() override { note("end"); }

private:
    void note(std::string call) {
        told_.calls.push_back(std::move(call));
        told_.threads.insert(std::this_thread::get_id());
    }

    Told& told_;
    Voice next_ = 100;
};

// Keeps each line with the thread that wrote it out.
class ThreadSink final : public engine::LogSink {
public:
    ThreadSink() { engine::Log::addSink(*this); }
    // Takes the sink out before its vectors go, so the log is not left holding a dead sink.
    ~ThreadSink() override { engine::Log::removeSink(*this); }
    void write(engine::LogLevel, std::string_view text) override {
        lines.emplace_back(text);
        threads.insert(std::this_thread::get_id());
    }

    std::vector<std::string> lines;
    std::set<std::thread::id> threads;
};

// The factory keeps a reference to told, so told must outlive the device. A failed open is
// reported with its reason and still returns null; ASSERT cannot be used in a function that
// returns a value.
std::unique_ptr<ThreadedDevice> openSpy(Told& told) {
    std::string why;
    auto device = ThreadedDevice::open(
        [&told](std::string&) -> std::unique_ptr<AudioDevice> {
            return std::make_unique<SpyDevice>(told);
        },
        why);
    EXPECT_TRUE(device) << why;
    return device;
}

const AudioClip kStep{"Step", 0.5f, {}};
const AudioClip kMusic{"Music", 20.0f, {}};

TEST(ThreadedDevice, playsTheGamesCallsInOrderOnOneThreadOfItsOwn) {
    Told told;
    auto device = openSpy(told);
    device->load(kStep);
    device->setListener({1.0f, 0.0f, 0.0f}, engine::kIdentity, 0.5f);
    const AudioDevice::Voice music = device->start({&kMusic, 1.0f, true, false, {}}, 2.0f);
    const AudioDevice::Voice step = device->start({&kStep, 0.8f, false, true, {}}, 0.0f);
    device->endFrame();
    // Two frame ends with nothing between them must arrive as two, not be merged into one.
    device->endFrame();
    device->update(music, {&kMusic, 0.25f, true, false, {}});
    device->stop(step);
    device->endFrame();
    device->drain();
    // The game's voice values are not fixed by the test. They must differ, and a later update or
    // stop must reach the spy's 100 or 101.
    EXPECT_NE(music, step);
    // The list has no "close", since the device is still open here.
    EXPECT_EQ(told.calls,
              (std::vector<std::string>{"open", "load Step", "listener 1 0.5",
                                        "start 100 Music at 2", "start 101 Step at 0", "end", "end",
                                        "update 100 0.25", "stop 101", "end"}));
    EXPECT_EQ(told.threads.size(), 1u);
    EXPECT_FALSE(told.threads.contains(std::this_thread::get_id()));
}

TEST(ThreadedDevice, closingPlaysEveryCallStillQueuedThenClosesOnItsThread) {
    Told told;
    auto device = openSpy(told);
    const AudioDevice::Voice step = device->start({&kStep, 1.0f, false, false, {}}, 0.0f);
    device->stop(step);
    // No drain() first: destroying the device must itself play what is queued, and the record is
    // complete once reset() returns.
    device.reset();
    EXPECT_EQ(told.calls,
              (std::vector<std::string>{"open", "start 100 Step at 0", "stop 100", "close"}));
    EXPECT_EQ(told.threads.size(), 1u);
    EXPECT_FALSE(told.threads.contains(std::this_thread::get_id()));
}

TEST(ThreadedDevice, theDevicesLogLinesAreWrittenOutOnTheGameThread) {
    Told told;
    ThreadSink sink;
    auto device = openSpy(told);
    device->stop(device->start({&kStep, 1.0f, false, false, {}}, 0.0f));
    device->drain();
    // Compares the whole list, so a second line, or the same line written twice, would fail as
    // well.
    EXPECT_EQ(sink.lines, std::vector<std::string>{"spy: stopped 100"});
    EXPECT_EQ(sink.threads, std::set<std::thread::id>{std::this_thread::get_id()});
}

TEST(ThreadedDevice, aDeviceThatDoesNotOpenGivesNoneAndTheReason) {
    std::string why;
    const auto device = ThreadedDevice::open(
        [](std::string& reason) -> std::unique_ptr<AudioDevice> {
            reason = "no output here";
            return nullptr;
        },
        why);
    EXPECT_FALSE(device);
    EXPECT_EQ(why, "no output here");
}

} // namespace
