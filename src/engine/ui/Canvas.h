#pragma once

#include "engine/math/Math.h"
#include "engine/object/Component.h"

namespace engine {

// The root of a HUD: its widgets are laid out for `referenceResolution` and
// scaled to the frame by the smaller of the two ratios, so they stay inside
// at any aspect.
class Canvas : public Component {
public:
    Vec2 referenceResolution{1280.0f, 720.0f};

    void describe(Describer& d) override;
};

} // namespace engine
