#pragma once

#include "engine/ui/UiLayout.h"

namespace engine {

class SceneObject;

// A panel that holds the HUD drawn before it: a shown Image marked modal, or
// one that covers the whole frame (a pause menu, a level's end). While one
// shows, no pointer reaches the HUD under it, and no text under it is drawn
// where it lies: a translucent panel would show the lines under it through.
struct ModalPanel {
    static bool is(const SceneObject& object, const UiLayout& layout);
};

} // namespace engine
