#include "engine/audio/MixerThread.h"

#include "engine/audio/Mixer.h"
#include "engine/log/Log.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

// How long frames gather between the thread's turns: far finer than the
// mixer's own period of some 20 ms, and long enough that the game hands
// frames over only a few hundred times a second however fast it runs.
constexpr auto kPickUp = std::chrono::milliseconds(4);
// A thread this many frames behind makes the game wait for it, so the queue
// stays bounded however fast the game runs.
constexpr std::size_t kMostQueued = 1 << 14;

// Frames one after another, their sources and shots each in one run.
class FrameQueue {
public:
    void append(const SoundFrame& frame) {
        sources_.insert(sources_.end(), frame.sources.begin(), frame.sources.end());
        shots_.insert(shots_.end(), frame.shots.begin(), frame.shots.end());
        heads_.push_back({frame, sources_.size(), shots_.size()});
    }
    std::size_t frames() const { return heads_.size(); }
    void swap(FrameQueue& other) {
        heads_.swap(other.heads_);
        sources_.swap(other.sources_);
        shots_.swap(other.shots_);
    }
    void clear() {
        heads_.clear();
        sources_.clear();
        shots_.clear();
    }
    // Plays each frame into `output`, oldest first.
    void playInto(SoundOutput& output) const {
        std::size_t sources = 0;
        std::size_t shots = 0;
        for (const Head& head : heads_) {
            SoundFrame frame = head.frame;
            frame.sources = std::span(sources_).subspan(sources, head.sourcesEnd - sources);
            frame.shots = std::span(shots_).subspan(shots, head.shotsEnd - shots);
            output.play(frame);
            sources = head.sourcesEnd;
            shots = head.shotsEnd;
        }
    }

private:
    struct Head {
        SoundFrame frame;
        std::size_t sourcesEnd;
        std::size_t shotsEnd;
    };
    std::vector<Head> heads_;
    std::vector<SourceSound> sources_;
    std::vector<ShotSound> shots_;
};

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

struct MixerThread::Worker {
    // The game thread's alone: the frames since it last handed some over.
    FrameQueue queued;
    std::uint64_t queuedFrames = 0;
    // Set by the thread when it waits for frames, so that the game thread
    // takes the lock only to hand them over, a few times a second.
    std::atomic<bool> ready{false};

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable played;
    FrameQueue handed;
    std::uint64_t handedFrames = 0;
    std::uint64_t playedFrames = 0;
    bool hurry = false;
    bool closing = false;
    HeldLines lines;
    std::string why;
    std::thread thread;

    // Opens the device on this thread, says whether it did, and plays the
    // frames handed over until the game closes it, which ends it here too.
    void run(const Opener& open, std::promise<bool> opened) {
        Log::divertThread(&lines);
        std::unique_ptr<AudioDevice> device = open(why);
        const bool live = device != nullptr;
        opened.set_value(live);
        if (live) {
            Mixer mixer(std::move(device));
            playHanded(mixer);
        }
        Log::divertThread(nullptr);
    }

    void playHanded(Mixer& mixer) {
        FrameQueue playing;
        std::unique_lock lock(mutex);
        for (bool last = false; !last;) {
            ready.store(true, std::memory_order_release);
            wake.wait(lock, [this] { return handed.frames() > 0 || closing; });
            playing.swap(handed);
            const std::uint64_t upTo = handedFrames;
            last = closing;
            lock.unlock();
            played.notify_all();
            playing.playInto(mixer);
            playing.clear();
            lock.lock();
            playedFrames = upTo;
            played.notify_all();
            // Frames gather meanwhile, so that the game hands them over rarely.
            if (!last) wake.wait_for(lock, kPickUp, [this] { return hurry || closing; });
            hurry = false;
        }
    }

    void queue(const SoundFrame& frame) {
        queued.append(frame);
        ++queuedFrames;
        if (ready.load(std::memory_order_acquire)) {
            std::unique_lock lock(mutex);
            handOver(lock);
        } else if (queued.frames() > kMostQueued) {
            drain();
        }
    }

    // Hands the queued frames over once the thread has taken the last ones.
    void handOver(std::unique_lock<std::mutex>& lock) {
        played.wait(lock, [this] { return handed.frames() == 0; });
        handed.swap(queued);
        handedFrames = queuedFrames;
        ready.store(false, std::memory_order_relaxed);
        wake.notify_one();
    }

    void drain() {
        std::unique_lock lock(mutex);
        hurry = true;
        wake.notify_one();
        handOver(lock);
        played.wait(lock, [this] { return playedFrames >= handedFrames; });
    }
};

std::unique_ptr<MixerThread> MixerThread::open(const Opener& open, std::string& why) {
    auto worker = std::make_unique<Worker>();
    std::promise<bool> opened;
    std::future<bool> live = opened.get_future();
    worker->thread = std::thread([&worker = *worker, open, opened = std::move(opened)]() mutable {
        worker.run(open, std::move(opened));
    });
    if (live.get()) return std::unique_ptr<MixerThread>(new MixerThread(std::move(worker)));
    worker->thread.join();
    worker->lines.writeOut();
    why = worker->why;
    return nullptr;
}

MixerThread::MixerThread(std::unique_ptr<Worker> worker) : worker_(std::move(worker)) {
}

MixerThread::~MixerThread() {
    worker_->drain();
    {
        const std::lock_guard lock(worker_->mutex);
        worker_->closing = true;
    }
    worker_->wake.notify_one();
    worker_->thread.join();
    worker_->lines.writeOut();
}

void MixerThread::play(const SoundFrame& frame) {
    worker_->queue(frame);
    worker_->lines.writeOut();
}

void MixerThread::drain() {
    worker_->drain();
    worker_->lines.writeOut();
}

} // namespace engine
