#include "engine/audio/ThreadedDevice.h"

#include "engine/log/Log.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

namespace {

// How often the thread looks for calls: far finer than the mixer's own
// period of some 20 ms, and rare enough to cost an idle game nothing.
constexpr auto kPickUp = std::chrono::milliseconds(4);
// A thread this many calls behind makes the game wait for it, so the queue
// stays bounded however fast the game runs.
constexpr std::size_t kMostHanded = 1 << 16;

struct Listen {
    Vec3 position;
    Quat rotation;
    float gain;
};
struct Start {
    AudioDevice::Voice voice;
    VoiceState state;
    float offset;
};
struct Update {
    AudioDevice::Voice voice;
    VoiceState state;
};
struct Stop {
    AudioDevice::Voice voice;
};
struct Load {
    const AudioClip* clip;
};
// Frames that ended one after another, told as one call.
struct EndFrames {
    int count;
};
using Call = std::variant<Listen, Start, Update, Stop, Load, EndFrames>;

// The lines the device writes on its thread, held for the game thread.
class HeldLines final : public LogSink {
public:
    void write(LogLevel level, std::string_view text) override {
        const std::lock_guard lock(mutex_);
        lines_.push_back({level, std::string(text)});
        held_.store(true, std::memory_order_release);
    }
    // Writes the held lines to the log, on the calling thread.
    void writeOut() {
        if (!held_.load(std::memory_order_acquire)) return;
        std::vector<LogCapture::Line> lines;
        {
            const std::lock_guard lock(mutex_);
            lines.swap(lines_);
            held_.store(false, std::memory_order_relaxed);
        }
        for (const LogCapture::Line& line : lines)
            Log::write(line.level, line.text);
    }

private:
    std::mutex mutex_;
    std::vector<LogCapture::Line> lines_;
    std::atomic<bool> held_{false};
};

} // namespace

struct ThreadedDevice::Worker {
    // The game thread's alone: the calls of the frames not yet handed over.
    std::vector<Call> queued;
    bool worthHanding = false;

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable played;
    std::vector<Call> handed;
    std::uint64_t handedBatches = 0;
    std::uint64_t playedBatches = 0;
    bool hurry = false;
    bool closing = false;
    HeldLines lines;
    std::string why;

    // The thread's alone: the device and the names it gave the voices.
    std::unique_ptr<AudioDevice> device;
    std::unordered_map<Voice, Voice> voices;
    std::thread thread;

    // Opens the device on this thread, says whether it did, and plays the
    // calls handed over until the device closes, which ends it here too.
    void run(const Opener& open, std::promise<bool> opened) {
        Log::divertThread(&lines);
        device = open(why);
        const bool live = device != nullptr;
        opened.set_value(live);
        if (live) {
            playHanded();
            device.reset();
        }
        Log::divertThread(nullptr);
    }

    void playHanded() {
        std::vector<Call> playing;
        std::unique_lock lock(mutex);
        for (bool last = false; !last;) {
            wake.wait_for(lock, kPickUp, [this] { return hurry || closing; });
            playing.swap(handed);
            const std::uint64_t batch = handedBatches;
            last = closing;
            hurry = false;
            lock.unlock();
            for (const Call& call : playing)
                std::visit([this](const auto& each) { play(each); }, call);
            playing.clear();
            lock.lock();
            playedBatches = batch;
            played.notify_all();
        }
    }

    // Moves the queued calls over to the thread; the number waiting there.
    std::size_t hand() {
        const std::lock_guard lock(mutex);
        if (handed.empty()) {
            handed.swap(queued);
        } else {
            handed.insert(handed.end(), queued.begin(), queued.end());
            queued.clear();
        }
        ++handedBatches;
        worthHanding = false;
        return handed.size();
    }

    void waitUntilPlayed() {
        std::unique_lock lock(mutex);
        const std::uint64_t batch = handedBatches;
        hurry = true;
        wake.notify_one();
        played.wait(lock, [&] { return playedBatches >= batch; });
    }

    void queue(Call call) {
        queued.push_back(std::move(call));
        worthHanding = true;
    }

    void play(const Listen& call) { device->setListener(call.position, call.rotation, call.gain); }
    void play(const Start& call) { voices[call.voice] = device->start(call.state, call.offset); }
    void play(const Update& call) {
        if (const auto found = voices.find(call.voice); found != voices.end())
            device->update(found->second, call.state);
    }
    void play(const Stop& call) {
        const auto found = voices.find(call.voice);
        if (found == voices.end()) return;
        device->stop(found->second);
        voices.erase(found);
    }
    void play(const Load& call) { device->load(*call.clip); }
    void play(const EndFrames& call) {
        for (int i = 0; i < call.count; ++i)
            device->endFrame();
    }
};

std::unique_ptr<ThreadedDevice> ThreadedDevice::open(const Opener& open, std::string& why) {
    auto worker = std::make_unique<Worker>();
    std::promise<bool> opened;
    std::future<bool> live = opened.get_future();
    worker->thread = std::thread([&worker = *worker, open, opened = std::move(opened)]() mutable {
        worker.run(open, std::move(opened));
    });
    if (live.get()) return std::unique_ptr<ThreadedDevice>(new ThreadedDevice(std::move(worker)));
    worker->thread.join();
    worker->lines.writeOut();
    why = worker->why;
    return nullptr;
}

ThreadedDevice::ThreadedDevice(std::unique_ptr<Worker> worker) : worker_(std::move(worker)) {
}

ThreadedDevice::~ThreadedDevice() {
    worker_->hand();
    {
        const std::lock_guard lock(worker_->mutex);
        worker_->closing = true;
    }
    worker_->wake.notify_one();
    worker_->thread.join();
    worker_->lines.writeOut();
}

void ThreadedDevice::setListener(const Vec3& position, const Quat& rotation, float gain) {
    worker_->queue(Listen{position, rotation, gain});
}

AudioDevice::Voice ThreadedDevice::start(const VoiceState& state, float offset) {
    const Voice voice = next_++;
    worker_->queue(Start{voice, state, offset});
    return voice;
}

void ThreadedDevice::update(Voice voice, const VoiceState& state) {
    worker_->queue(Update{voice, state});
}

void ThreadedDevice::stop(Voice voice) {
    worker_->queue(Stop{voice});
}

void ThreadedDevice::load(const AudioClip& clip) {
    worker_->queue(Load{&clip});
}

void ThreadedDevice::endFrame() {
    std::vector<Call>& queued = worker_->queued;
    EndFrames* ended = queued.empty() ? nullptr : std::get_if<EndFrames>(&queued.back());
    if (ended) {
        ++ended->count;
    } else {
        queued.emplace_back(EndFrames{1});
    }
    // Frames that called nothing wait for the next that did.
    if (worker_->worthHanding && worker_->hand() > kMostHanded) worker_->waitUntilPlayed();
    worker_->lines.writeOut();
}

void ThreadedDevice::drain() {
    worker_->hand();
    worker_->waitUntilPlayed();
    worker_->lines.writeOut();
}

} // namespace engine
