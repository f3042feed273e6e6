/*
 * Keeps one record for each followed pointer, from down() through moveTo() to up(), with its
 * position and the button or slider it went down on. Hits are worked out afresh through WidgetHit
 * at press, at release and in apply(), so a layout that changes in between is respected.
 */
#include "desktop/PointerRouter.h"

#include "desktop/WidgetHit.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"

namespace desktop {

namespace {

bool clickable(const engine::Button* button) {
    return button && button->interactable && button->isActiveAndEnabled();
}

} // namespace

bool PointerRouter::down(std::int64_t id, const engine::Scene& scene, engine::Vec2 frame,
                         engine::Vec2 point) {
    const engine::UiLayout layout(frame);
    const WidgetHit hit = WidgetHit::at(scene, layout, point);
    if (!hit.button && !hit.slider) {
        // The mouse is recorded even over nothing, because it hovers; a finger only when a modal
        // panel holds it.
        if (id == kMouse || hit.held) pointers_[id] = {point, {}, {}};
        return hit.held;
    }
    pointers_[id] = {point, hit.button, hit.slider};
    // The slider jumps to the pressed point at once, without waiting for a move.
    if (hit.slider) hit.slider->setValue(WidgetHit::sliderValue(*hit.slider, layout, point));
    return true;
}

void PointerRouter::moveTo(std::int64_t id, engine::Vec2 frame, engine::Vec2 point) {
    // An unknown id gets a new record here, so the mouse can hover before its first press. For a
    // finger that down() did not keep, check follows() first.
    Pointer& pointer = pointers_[id];
    pointer.at = point;
    if (pointer.dragged && pointer.dragged->isActiveAndEnabled())
        pointer.dragged->setValue(
            WidgetHit::sliderValue(*pointer.dragged, engine::UiLayout(frame), point));
}

void PointerRouter::up(std::int64_t id, const engine::Scene& scene, engine::Vec2 frame,
                       engine::Vec2 point) {
    const auto found = pointers_.find(id);
    if (found == pointers_.end()) return;
    // Copied out because the record is reset or erased before the click.
    const engine::Ref<engine::Button> pressed = found->second.pressed;
    // The mouse stays to hover; a finger is gone once lifted.
    if (id == kMouse)
        found->second = {point, {}, {}};
    else
        pointers_.erase(found);
    if (!pressed) return;
    const WidgetHit hit = WidgetHit::at(scene, engine::UiLayout(frame), point);
    if (hit.button != pressed.get()) return;
    if (log_) log_->clicked(pressed->object());
    pressed->click();
}

void PointerRouter::apply(const engine::Scene& scene, engine::Vec2 frame) const {
    const engine::UiLayout layout(frame);
    // Cleared in a pass of its own, so that one pointer's marks are not wiped while handling
    // another.
    for (const auto& object : scene.objects())
        if (auto* button = object->getComponent<engine::Button>()) button->pointer = {};
    for (const auto& [id, pointer] : pointers_) {
        engine::Button* over = WidgetHit::at(scene, layout, pointer.at).button;
        if (!clickable(over)) continue;
        over->pointer.hovered = true;
        if (pointer.pressed == over) over->pointer.held = true;
    }
}

} // namespace desktop
