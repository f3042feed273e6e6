#pragma once

namespace services {
class TouchInput;
}

namespace desktop {

// What the window does with the mouse's cursor.
struct CursorState {
    // Held in the window and hidden, its motion looking (relative mouse).
    bool locked = false;
    bool visible = true;

    // Locked while the touch layer locks it, the game runs and the window has
    // focus: a paused game shows a panel, which wants a pointer. Free, it shows
    // where the touch layer shows it, and always over a paused game.
    static CursorState of(const services::TouchInput& touch, float timeScale, bool focused);

    friend bool operator==(const CursorState&, const CursorState&) = default;
};

} // namespace desktop
