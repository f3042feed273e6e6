#pragma once

#include "engine/memory/Handle.h"
#include "engine/sequence/Sequence.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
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
    void stopAll(const std::unordered_set<const Component*>& owners);
    bool running(SequenceHandle sequence) const;
    std::size_t count() const;

    // Runs `call` on `owner` after `delay` scaled seconds, unless the owner is
    // gone by then.
    void invoke(Component& owner, std::function<void(Component&)> call, float delay);

    // Resumes every sequence and delayed call that is due now.
    void resume();
    void clear();

private:
    // Kept small: the resume pass walks every entry each frame. A component
    // stops its sequences before it goes, so entries never outlive owners.
    struct Entry {
        Sequence::Coroutine coroutine;
        const Component* owner = nullptr;
        std::uint32_t id = 0;
        std::uint16_t name = 0;
        bool stopped = false;
    };
    struct DelayedCall {
        double dueAt;
        Component* owner;
        Handle ownerHandle;
        std::function<void(Component&)> call;
    };

    std::uint16_t intern(std::string_view name);
    void markStopped(Entry& entry);
    void collect();
    void runDelayedCalls();
    const Entry* find(SequenceHandle sequence) const;

    const Time& time_;
    std::vector<Entry> entries_;
    std::vector<DelayedCall> delayedCalls_;
    std::vector<std::string> names_{std::string()};
    std::uint32_t nextId_ = 1;
    int depth_ = 0;
    std::size_t stoppedCount_ = 0;
};

} // namespace engine
