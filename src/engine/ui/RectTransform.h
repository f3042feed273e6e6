#pragma once

#include "engine/math/Math.h"
#include "engine/object/Component.h"

namespace engine {

// Where a widget sits inside its parent's rectangle (the screen for a root).
// Anchors and pivot run from the top left (0, 0) to the bottom right (1, 1);
// offset and size are in reference pixels, y down. The pivot lands on the
// point of the anchor box given by the pivot, moved by `offset`; the size adds
// to the anchor box's own, so anchors apart stretch with the parent.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 offset{0.0f};
    Vec2 size{100.0f};

    void describe(Describer& d) override;
};

} // namespace engine
