#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class SequenceScheduler;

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
    struct promise_type {
        SequenceScheduler* scheduler = nullptr;
        std::uint32_t slot = 0;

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
    void await_suspend(Sequence::Coroutine coroutine) const;
    void await_resume() const noexcept {}
};

struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Coroutine coroutine) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Sequence::Coroutine coroutine) const;
    void await_resume() const noexcept {}
};

} // namespace engine
