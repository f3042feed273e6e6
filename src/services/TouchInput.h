#pragma once

#include <array>
#include <string_view>

namespace services {

// The touch-input package's cursor state; its buttons are the engine's input.
class TouchInput {
public:
    // The on-screen buttons the game answers, by the names input scripts and
    // key bindings press: Crouch crouches and stands (a push-up in the
    // father's exercise), Interact uses what the crosshair is on; Pick,
    // Throw, Shoot and Gun click the scene's buttons of the boy's hand (take
    // up the item under the crosshair, throw it, fire the ball gun, take the
    // gun out or put it away) through their VirtualButton. The stick and the
    // swipe are the move and look axes, which have no names; the other
    // on-screen buttons that call operations (Pause, Wash, Skip) are the
    // scenes' UI buttons.
    static constexpr std::string_view kCrouch = "Crouch";
    static constexpr std::string_view kInteract = "Interact";
    static constexpr std::string_view kPick = "Pick";
    static constexpr std::string_view kThrow = "Throw";
    static constexpr std::string_view kShoot = "Shoot";
    static constexpr std::string_view kGun = "Gun";
    static constexpr std::array<std::string_view, 6> kButtons{kCrouch, kInteract, kPick,
                                                              kThrow,  kShoot,    kGun};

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
