#pragma once

#include "engine/math/Math.h"
#include "engine/ui/UiLayout.h"

namespace engine {
class Button;
class Scene;
class Slider;
} // namespace engine

namespace desktop {

// The HUD widget under a point of the frame: the topmost one drawn there, the
// last in scene order as the HUD draws them. A widget is a shown object with a
// RectTransform of its own (one without has no place of its own to be
// pointed at) and an enabled Button, Slider or visible Image. An image hands
// the point to the button or slider it is the face of, above it; else it takes
// the point for nothing, so a panel keeps a click from the HUD under it. A
// modal panel takes every point of the frame that none of its own widgets does.
struct WidgetHit {
    engine::Button* button = nullptr;
    engine::Slider* slider = nullptr;
    // A modal panel holds the point: it presses nothing, and the finger does
    // not walk or look either.
    bool held = false;

    static WidgetHit at(const engine::Scene& scene, const engine::UiLayout& layout,
                        engine::Vec2 point);
    // The value a slider takes for a pointer at `point`, across its rectangle from left to right.
    static float sliderValue(const engine::Slider& slider, const engine::UiLayout& layout,
                             engine::Vec2 point);
};

} // namespace desktop
