#pragma once

namespace services {

// The touch-input package's cursor state; its buttons are the engine's input.
class TouchInput {
public:
    enum class CursorLock { Free, Locked };

    bool cursorVisible() const { return cursorVisible_; }
    void setCursorVisible(bool visible) { cursorVisible_ = visible; }
    CursorLock cursorLock() const { return cursorLock_; }
    void setCursorLock(CursorLock lock) { cursorLock_ = lock; }

private:
    bool cursorVisible_ = true;
    CursorLock cursorLock_ = CursorLock::Free;
};

} // namespace services
