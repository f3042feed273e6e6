/*
 * Keeps the list of enabled markers and turns it into the objects to point at; entries whose
 * marker is gone are skipped when read and dropped at the next add or remove.
 */
#include "services/OffscreenIndicator.h"

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"

#include <algorithm>

namespace services {

void OffscreenIndicator::add(engine::Component& marker) {
    // Removing first keeps a marker from being listed twice; one added again moves to the end.
    remove(marker);
    markers_.emplace_back(marker);
}

void OffscreenIndicator::remove(const engine::Component& marker) {
    std::erase_if(markers_, [&marker](const engine::Ref<engine::Component>& known) {
        return !known || known.get() == &marker;
    });
}

std::vector<engine::SceneObject*> OffscreenIndicator::targets() const {
    std::vector<engine::SceneObject*> shown;
    for (const engine::Ref<engine::Component>& marker : markers_)
        if (marker && marker->isActiveAndEnabled()) shown.push_back(&marker->object());
    return shown;
}

} // namespace services
