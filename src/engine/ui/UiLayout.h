#pragma once

#include "engine/math/Math.h"

namespace engine {

class SceneObject;

// A rectangle of the frame in pixels, from the top left, y down.
struct ScreenRect {
    Vec2 min{0.0f};
    Vec2 size{0.0f};

    Vec2 max() const { return min + size; }
    bool contains(Vec2 point) const;
    bool overlaps(const ScreenRect& other) const;
};

// Places widgets in a frame of a given size: each object's RectTransform
// against its parent's rectangle, the roots against the whole frame, an
// object without one filling its parent's.
class UiLayout {
public:
    explicit UiLayout(Vec2 frame) : frame_(frame) {}

    Vec2 frame() const { return frame_; }

    ScreenRect rectOf(const SceneObject& object) const;
    // Reference pixels to frame pixels, from the object's Canvas (or the
    // default reference resolution when none is above it).
    float scaleOf(const SceneObject& object) const;

private:
    Vec2 frame_;
};

} // namespace engine
