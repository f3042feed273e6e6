#pragma once

#include "engine/memory/BlockPool.h"
#include "engine/platform/Coroutine.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

// The handle a started sequence is known by; 0 is "no sequence".
struct SequenceHandle {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(SequenceHandle, SequenceHandle) = default;
};

// A timed sequence: a coroutine that waits in scaled seconds, for the next
// frame or for a condition. It does nothing until a component starts it.
class Sequence {
public:
    // What a suspended sequence waits for. An awaiter records its request
    // here, in the coroutine's own frame; the scheduler turns a request for
    // seconds or the next frame into its deadline once the body suspends.
    enum class Wait : std::uint8_t { Seconds, NextFrame, Until };

    struct promise_type {
        // Which member holds is told by `wait` (and, for seconds, by whether
        // the scheduler has set the deadline yet); one word, so that a
        // waiting frame fits one cache line.
        union {
            float seconds = 0.0f;
            double resumeAt;
            std::uint64_t resumeFrame;
            const std::function<bool()>* predicate;
        };
        Wait wait = Wait::NextFrame;

        static void* operator new(std::size_t size) { return BlockPool::allocate(size); }
        static void operator delete(void* block, std::size_t size) noexcept {
            BlockPool::release(block, size);
        }

        Sequence get_return_object() {
            return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Coroutine coroutine) : coroutine_(coroutine) {}
    Sequence(Sequence&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            reset();
            coroutine_ = std::exchange(other.coroutine_, {});
        }
        return *this;
    }
    ~Sequence() { reset(); }

    explicit operator bool() const { return static_cast<bool>(coroutine_); }
    Coroutine release() { return std::exchange(coroutine_, {}); }

private:
    void reset() {
        if (coroutine_) coroutine_.destroy();
        coroutine_ = {};
    }
    Coroutine coroutine_;
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Coroutine coroutine) const noexcept {
        Sequence::promise_type& promise = coroutine.promise();
        promise.wait = Sequence::Wait::Seconds;
        promise.seconds = seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Coroutine coroutine) const noexcept {
        coroutine.promise().wait = Sequence::Wait::NextFrame;
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Sequence::Coroutine coroutine) const noexcept {
        Sequence::promise_type& promise = coroutine.promise();
        promise.wait = Sequence::Wait::Until;
        promise.predicate = &predicate;
    }
    void await_resume() const noexcept {}
};

} // namespace engine
