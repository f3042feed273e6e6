/*
 * Keeps an ordered list of references to markers and filters it on each query, so a marker that is
 * inactive stays listed but yields no object.
 */
#include "services/OffscreenIndicator.h"

#include "engine/object/SceneObject.h"
#include "services/TargetMarker.h"

#include <algorithm>

namespace services {

void OffscreenIndicator::add(TargetMarker& marker) {
    // Removing first prevents duplicates and moves a marker added again to the end.
    remove(marker);
    markers_.emplace_back(marker);
}

void OffscreenIndicator::remove(const TargetMarker& marker) {
    // Also sweeps out references that have become empty.
    std::erase_if(markers_, [&marker](const engine::Ref<TargetMarker>& known) {
        return !known || known.get() == &marker;
    });
}

std::vector<engine::SceneObject*> OffscreenIndicator::targets() const {
    std::vector<engine::SceneObject*> shown;
    for (const engine::Ref<TargetMarker>& marker : markers_)
        if (marker && marker->isActiveAndEnabled()) shown.push_back(&marker->object());
    return shown;
}

} // namespace services
