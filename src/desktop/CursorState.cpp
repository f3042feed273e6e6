/*
 * Derives the cursor's state from the touch layer, the time scale and the window's focus.
 */
#include "desktop/CursorState.h"

#include "services/TouchInput.h"

namespace desktop {

CursorState CursorState::of(const services::TouchInput& touch, float timeScale, bool focused) {
    // Only exactly zero is a pause; slowed time keeps the lock.
    const bool paused = timeScale == 0.0f;
    if (touch.cursorLock() == services::TouchInput::CursorLock::Locked && !paused && focused)
        return {true, false};
    return {false, touch.cursorVisible() || paused};
}

} // namespace desktop
