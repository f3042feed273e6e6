#pragma once

#include "engine/object/Component.h"
#include "engine/object/OperationBinding.h"

#include <string>
#include <vector>

namespace engine {

// A button whose click calls the operations bound to it in the scene file.
class Button : public Component {
public:
    using Binding = OperationBinding;
    std::vector<Binding> onClick;
    bool interactable = true;

    // Where the pointer is over the button: set by the window's pointer each
    // frame, drawn by the HUD. Not part of the scene file.
    struct PointerState {
        bool hovered = false;
        bool held = false;
    };
    PointerState pointer;
    // The key or controller button that presses it on the player's device,
    // set by the window each frame and drawn on its face by the HUD; empty on
    // touch, or while its caption names the key itself. Not part of the scene file.
    std::string keyLabel;

    void describe(Describer& d) override;

    // Calls every binding in order; nothing when not interactable, disabled
    // or hidden. A binding without a target, without such an operation or
    // with an argument its operation cannot take is skipped with a warning.
    void click();
};

} // namespace engine
