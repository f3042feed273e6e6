#pragma once

#include <array>
#include <string_view>

namespace services {

// The touch-input package's cursor state; its buttons are the engine's input.
class TouchInput {
public:
    // The on-screen buttons the game answers, by the names input scripts and
    // key bindings press: Crouch crouches and stands (a push-up in the
    // father's exercise), Interact uses what the crosshair is on. The stick
    // and the swipe are the move and look axes, which have no names; the
    // on-screen buttons that call operations (Pause, Wash, Skip) are the
    // scenes' UI buttons.
    static constexpr std::string_view kCrouch = "Crouch";
    static constexpr std::string_view kInteract = "Interact";
    static constexpr std::array<std::string_view, 2> kButtons{kCrouch, kInteract};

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
