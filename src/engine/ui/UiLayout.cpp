/*
 * Turns anchors, pivots and reference pixels into frame rectangles, computed afresh on each call
 * by walking up the parents.
 */
#include "engine/ui/UiLayout.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

// What a HUD with no Canvas above it was laid out for.
const Vec2 kDefaultReference(1280.0f, 720.0f);

} // namespace

// The right and bottom edges are outside, so a point between two touching rectangles belongs to
// one of them.
bool ScreenRect::contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x &&
           point.y < min.y + size.y;
}

bool ScreenRect::overlaps(const ScreenRect& other) const {
    return min.x < other.max().x && other.min.x < max().x && min.y < other.max().y &&
           other.min.y < max().y;
}

// In a 1280x720 frame at scale 1, a root with default values has its pivot at (640, 360) and size
// 100, so its corner lands at (590, 310).
ScreenRect UiLayout::rectOf(const SceneObject& object) const {
    const ScreenRect parent =
        object.parent() ? rectOf(*object.parent()) : ScreenRect{Vec2(0.0f), frame_};
    const auto* rect = object.getComponent<RectTransform>();
    if (!rect) return parent;
    const float scale = scaleOf(object);
    const Vec2 anchorMin = parent.min + rect->anchorMin * parent.size;
    const Vec2 anchorMax = parent.min + rect->anchorMax * parent.size;
    // A negative size shrinks a stretched widget, at most to nothing.
    const Vec2 size = glm::max(anchorMax - anchorMin + rect->size * scale, Vec2(0.0f));
    const Vec2 pivotAt = glm::mix(anchorMin, anchorMax, rect->pivot) + rect->offset * scale;
    return {pivotAt - rect->pivot * size, size};
}

// The nearest Canvas counts, starting with the object itself. A 2560x1080 frame over 1280x720
// gives ratios 2 and 1.5, so 1.5.
float UiLayout::scaleOf(const SceneObject& object) const {
    const SceneObject* holder = &object;
    while (holder && !holder->getComponent<Canvas>())
        holder = holder->parent();
    const Vec2 reference =
        holder ? holder->getComponent<Canvas>()->referenceResolution : kDefaultReference;
    if (reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
    return std::min(frame_.x / reference.x, frame_.y / reference.y);
}

} // namespace engine
