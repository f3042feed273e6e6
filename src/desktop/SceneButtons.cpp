/*
 * Finds buttons by their objects' names, in the scene's object order. Both lookups share one
 * search and differ only in whether the button must be interactable.
 */
#include "desktop/SceneButtons.h"

#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace desktop {

namespace {

engine::Button* firstShown(const engine::Scene& scene, std::string_view name,
                           bool mustBeInteractable) {
    for (const auto& object : scene.objects()) {
        // A hidden match is passed over, not final: a later object of the same name can still be
        // found.
        if (object->name() != name || !object->activeInHierarchy()) continue;
        auto* button = object->getComponent<engine::Button>();
        if (button && (button->interactable || !mustBeInteractable) && button->isActiveAndEnabled())
            return button;
    }
    return nullptr;
}

} // namespace

engine::Button* SceneButtons::clickable(const engine::Scene& scene, std::string_view names) {
    // Split by hand: clang 14 cannot compile libstdc++ 12's views::split.
    for (std::size_t start = 0; start < names.size();) {
        // For "Play Start" the ends are 4 and 10, and start goes 0, 5, 11. Without the min, npos +
        // 1 would wrap to 0 and restart the loop.
        const std::size_t end = std::min(names.find(' ', start), names.size());
        if (engine::Button* button = firstShown(scene, names.substr(start, end - start), true))
            return button;
        start = end + 1;
    }
    return nullptr;
}

engine::Button* SceneButtons::shown(const engine::Scene& scene, std::string_view name) {
    return firstShown(scene, name, false);
}

} // namespace desktop
