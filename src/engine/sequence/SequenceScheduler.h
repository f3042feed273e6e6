#pragma once

#include "engine/core/Handle.h"
#include "engine/sequence/Sequence.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Time;

// Runs the timed sequences and delayed calls of every component, in the
// order they were started. A coroutine frame is destroyed only while it is
// suspended, so a sequence may stop itself or its siblings.
class SequenceScheduler {
public:
    explicit SequenceScheduler(const Time& time) : time_(time) {}
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    // Runs the body at once up to its first wait.
    SequenceHandle start(Component& owner, Sequence sequence, std::string_view name);
    void stop(SequenceHandle sequence);
    void stop(const Component& owner, std::string_view name);
    void stopAll(const Component& owner);
    bool running(SequenceHandle sequence) const;
    std::size_t count() const;

    void invoke(Component& owner, std::string_view operation, float delay);

    // Resumes every sequence and delayed call that is due now.
    void resume();
    void clear();

    void waitSeconds(std::uint32_t slot, float seconds);
    void waitNextFrame(std::uint32_t slot);
    void waitUntil(std::uint32_t slot, const std::function<bool()>* predicate);

private:
    enum class Wait : std::uint8_t { Seconds, NextFrame, Until };
    struct Entry {
        Sequence::Coroutine coroutine;
        double resumeAt = 0.0;
        std::uint64_t resumeFrame = 0;
        const std::function<bool()>* predicate = nullptr;
        const Component* owner = nullptr;
        Handle ownerHandle;
        std::uint32_t id = 0;
        Wait wait = Wait::NextFrame;
        bool stopped = false;
        std::string name;
    };
    struct DelayedCall {
        double dueAt;
        Component* owner;
        Handle ownerHandle;
        std::string operation;
    };

    bool due(const Entry& entry) const;
    void step(std::size_t slot);
    void collect();
    void runDelayedCalls();
    const Entry* find(SequenceHandle sequence) const;

    const Time& time_;
    std::vector<Entry> entries_;
    std::vector<DelayedCall> delayedCalls_;
    std::uint32_t nextId_ = 1;
    int depth_ = 0;
};

} // namespace engine
