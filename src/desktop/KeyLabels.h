#pragma once

#include "desktop/Bindings.h"

namespace engine {
class Scene;
}

namespace desktop {

// Puts on the scene's buttons the keys that press them on the player's
// device, from the bindings: a Click row's on the button its press would
// click now, a Hold row's on its on-screen button; the first row wins. A
// button whose caption has a keyText takes its key there instead of on its
// face. Touch shows none. The game never sees a key: this is the window's.
class KeyLabels {
public:
    static void apply(const engine::Scene& scene, InputDevice device);
};

} // namespace desktop
