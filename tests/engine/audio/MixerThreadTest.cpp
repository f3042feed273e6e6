/*
 * Checks that frames handed over by the game thread are turned into device calls on a single other
 * thread, in order and without loss. openSpy makes a MixerThread whose device writes each call and
 * its thread into a Told. Tests queue frames with play, wait with drain or by destroying the
 * mixer, and only then read the Told. Log lines and a failed opening travel the other way, back to
 * the game.
 */
#include "engine/audio/MixerThread.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

using engine::AudioClip;
using engine::AudioDevice;
using engine::MixerThread;
using engine::ShotSound;
using engine::SoundFrame;
using engine::SourceSound;
using engine::Vec3;
using engine::VoiceState;

namespace {

// What a spy device was told, and on which threads; it outlives the device.
struct Told {
    std::vector<std::string> calls;
    std::set<std::thread::id> threads;
};

// Names its voices from 100 on, so that the game's names must be mapped to them.
class SpyDevice : public AudioDevice {
public:
    explicit SpyDevice(Told& told) : told_(told) { note("open"); }
    ~SpyDevice() override { note("close"); }

    void setListener(const Vec3& position, const engine::Quat&, float gain) override {
        // Just x and the gain are noted, which is enough to recognise the listener that frameOf
        // builds.
        note(fmt::format("listener {} {}", position.x, gain));
    }
    Voice start(const VoiceState& state, float offset) override {
        note(fmt::format("start {} {} at {}", next_, state.clip->name, offset));
        return next_++;
    }
    void update(Voice voice, const VoiceState& state) override {
        note(fmt::format("update {} {}", voice, state.gain));
    }
    void stop(Voice voice) override {
        note(fmt::format("stop {}", voice));
        // Logs from the mixer's thread on purpose: the log test needs a line that starts there and
        // is written out elsewhere.
        engine::Log::warning("spy: stopped {}", voice);
    }
    void load(const AudioClip& clip) override { note("load " + clip.name); }
    void endFrame() override { note("end"); }

private:
    void note(std::string call) {
        // There is no lock here. A test may read the Told only after drain() or after the mixer is
        // gone.
        told_.calls.push_back(std::move(call));
        told_.threads.insert(std::this_thread::get_id());
    }

    Told& told_;
    Voice next_ = 100;
};

// Keeps each line with the thread that wrote it out.
class ThreadSink final : public engine::LogSink {
public:
    // Registers itself for its lifetime. In the log test it is declared before the mixer, so it is
    // still registered while the mixer closes.
    ThreadSink() { engine::Log::addSink(*this); }
    ~ThreadSink() override { engine::Log::removeSink(*this); }
    void write(engine::LogLevel, std::string_view text) override {
        // The text is a view, so it is copied to outlast the call.
        lines.emplace_back(text);
        threads.insert(std::this_thread::get_id());
    }

    std::vector<std::string> lines;
    std::set<std::thread::id> threads;
};

// The opener keeps a reference to `told`, and closing the device still writes to it, so the Told
// must be declared before the mixer.
std::unique_ptr<MixerThread> openSpy(Told& told) {
    std::string why;
    auto mixer = MixerThread::open(
        [&told](std::string&) -> std::unique_ptr<AudioDevice> {
            return std::make_unique<SpyDevice>(told);
        },
        why);
    EXPECT_TRUE(mixer) << why;
    return mixer;
}

const AudioClip kStep{"Step", 0.5f, {}};
const AudioClip kMusic{"Music", 20.0f, {}};

// Music of its own, and a step as a one-shot once `shots` holds it.
SourceSound music(float loudness, std::uint32_t shotCount = 0) {
    // The same ids and clip on each call make it one continuing sound across frames; loudness and
    // the number of shots are what vary.
    return {1, &kMusic, 1, true, false, Vec3(0.0f), loudness, {}, 2.0, 0, shotCount};
}
// 0.1 is also the frame length in frameOf, so this shot began with the frame and starts at 0. The
// music, at 2.0, starts at 2.0 - 0.1 = 1.9.
const ShotSound kStepShot{2, &kStep, 1.0f, 0.1};

// The frame holds views, not copies, so the arrays must be alive when play is called with it.
SoundFrame frameOf(std::span<const SourceSound> sources, std::span<const ShotSound> shots = {}) {
    return {{1.0f, 0.0f, 0.0f}, engine::kIdentity, 0.5f, 0.1f, sources, shots};
}

TEST(MixerThread, playsTheGamesFramesInOrderOnOneThreadOfItsOwn) {
    Told told;
    auto mixer = openSpy(told);
    const SourceSound loud[] = {music(1.0f, 1)};
    const SourceSound soft[] = {music(0.25f)};
    mixer->play(frameOf(loud, std::span(&kStepShot, 1)));
    mixer->play(frameOf(soft));
    mixer->play(frameOf({}));
    mixer->drain();
    // Frame one starts both voices. Frame two has a softer source without shots, so the music is
    // updated and the step stopped. Frame three has no sources, so the music stops. The listener
    // stays the same and is told once.
    EXPECT_EQ(told.calls,
              (std::vector<std::string>{"open", "listener 1 0.5", "start 100 Music at 1.9",
                                        "start 101 Step at 0", "end", "update 100 0.25", "stop 101",
                                        "end", "stop 100", "end"}));
    EXPECT_EQ(told.threads.size(), 1u);
    EXPECT_FALSE(told.threads.contains(std::this_thread::get_id()));
}

TEST(MixerThread, closingPlaysEveryFrameStillQueuedThenClosesOnItsThread) {
    Told told;
    auto mixer = openSpy(told);
    const SourceSound loud[] = {music(1.0f)};
    mixer->play(frameOf(loud));
    mixer->play(frameOf({}));
    // No drain first: the destructor has to finish both queued frames and close the device before
    // it returns, or the Told would be incomplete here.
    mixer.reset();
    EXPECT_EQ(told.calls,
              (std::vector<std::string>{"open", "listener 1 0.5", "start 100 Music at 1.9", "end",
                                        "stop 100", "end", "close"}));
    EXPECT_EQ(told.threads.size(), 1u);
    EXPECT_FALSE(told.threads.contains(std::this_thread::get_id()));
}

TEST(MixerThread, theDevicesLogLinesAreWrittenOutOnTheGameThread) {
    Told told;
    ThreadSink sink;
    auto mixer = openSpy(told);
    const SourceSound loud[] = {music(1.0f)};
    mixer->play(frameOf(loud));
    mixer->play(frameOf({}));
    // The spy's warning is written out by the time drain returns, and on the thread that called
    // it.
    mixer->drain();
    EXPECT_EQ(sink.lines, std::vector<std::string>{"spy: stopped 100"});
    EXPECT_EQ(sink.threads, std::set<std::thread::id>{std::this_thread::get_id()});
}

TEST(MixerThread, aGameFasterThanTheThreadLosesNoFrame) {
    Told told;
    auto mixer = openSpy(told);
    // Frames are queued far faster than they are played. One "end" per frame shows that none is
    // dropped or merged when the thread falls behind.
    constexpr int kFrames = 40000;
    for (int i = 0; i < kFrames; ++i)
        mixer->play(frameOf({}));
    mixer->drain();
    EXPECT_EQ(std::count(told.calls.begin(), told.calls.end(), "end"), kFrames);
}

TEST(MixerThread, aDeviceThatDoesNotOpenGivesNoneAndTheReason) {
    std::string why;
    const auto mixer = MixerThread::open(
        [](std::string& reason) -> std::unique_ptr<AudioDevice> {
            // The opener's text must come back through `why`, alongside an empty result.
            reason = "no output here";
            return nullptr;
        },
        why);
    EXPECT_FALSE(mixer);
    EXPECT_EQ(why, "no output here");
}

} // namespace
