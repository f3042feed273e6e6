/*
 * Finds the control under a point by walking the scene's objects from last to first, so later
 * objects count as lying on top. The first object that takes the point decides the result, and a
 * modal panel ends the walk even when the point misses it.
 */
#include "desktop/WidgetHit.h"

#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <algorithm>

namespace desktop {

namespace {

template <class T> T* enabledOn(const engine::SceneObject& object) {
    T* widget = object.getComponent<T>();
    return widget && widget->enabled() ? widget : nullptr;
}

// Buttons and sliders take points without needing an image. An image takes them unless its alpha
// is zero, so a fully transparent one lets the point through.
bool takesPoints(const engine::SceneObject& object) {
    if (!object.activeInHierarchy() || object.destroyPending() ||
        !object.getComponent<engine::RectTransform>())
        return false;
    if (enabledOn<engine::Button>(object) || enabledOn<engine::Slider>(object)) return true;
    const auto* image = enabledOn<engine::Image>(object);
    return image && image->color.w > 0.0f;
}

// The button or slider on `object` or the nearest above it.
WidgetHit controlOf(const engine::SceneObject* object) {
    // Climbing the parents lets an image laid over a button pass its press to that button.
    for (; object; object = object->parent()) {
        WidgetHit hit{enabledOn<engine::Button>(*object), enabledOn<engine::Slider>(*object)};
        if (hit.button || hit.slider) return hit;
    }
    return {};
}

} // namespace

WidgetHit WidgetHit::at(const engine::Scene& scene, const engine::UiLayout& layout,
                        engine::Vec2 point) {
    const auto& objects = scene.objects();
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        const bool modal = engine::ModalPanel::is(**object, layout);
        if (takesPoints(**object) && layout.rectOf(**object).contains(point)) {
            // This ends the search even when no control is found, so a plain visible image blocks
            // the buttons behind it.
            WidgetHit hit = controlOf(object->get());
            hit.held = modal && !hit.button && !hit.slider;
            return hit;
        }
        if (modal) return {.held = true};
    }
    return {};
}

float WidgetHit::sliderValue(const engine::Slider& slider, const engine::UiLayout& layout,
                             engine::Vec2 point) {
    const engine::ScreenRect rect = layout.rectOf(slider.object());
    // With a left edge of 100 and a width of 200, x = 150 gives 0.25, or 2.5 on a slider from 0 to
    // 10. Points past the ends clamp, and a zero width yields minValue instead of dividing by
    // zero.
    const float along =
        rect.size.x > 0.0f ? std::clamp((point.x - rect.min.x) / rect.size.x, 0.0f, 1.0f) : 0.0f;
    return slider.minValue + along * (slider.maxValue - slider.minValue);
}

} // namespace desktop
