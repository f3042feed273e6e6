#pragma once

#include "engine/math/Math.h"
#include "engine/object/Component.h"

namespace engine {

// An on-screen stick: its widget is the base, its knob is pulled from the
// middle by the pointer that drags it. Not part of the scene file.
class Joystick : public Component {
public:
    // Where the knob is, -1..1 on each axis from the middle (y down), as far
    // as the base's rim at length 1; set by the window's pointer, drawn by the HUD.
    Vec2 knob{0.0f};

    void describe(Describer& d) override;
};

} // namespace engine
