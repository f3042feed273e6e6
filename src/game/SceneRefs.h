#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/SceneObject.h"

#include <cstddef>
#include <vector>

namespace game {

// Scene objects a designer may leave unset: an unset one is skipped.
inline void setShown(const engine::Ref<engine::SceneObject>& target, bool shown) {
    if (target) target->setActive(shown);
}

// Entry `index` of a per-variant list; none when the list is shorter or the
// entry is unset.
inline engine::SceneObject* entryAt(const std::vector<engine::Ref<engine::SceneObject>>& list,
                                    int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

inline void setEntryShown(const std::vector<engine::Ref<engine::SceneObject>>& list, int index,
                          bool shown) {
    if (engine::SceneObject* entry = entryAt(list, index)) entry->setActive(shown);
}

} // namespace game
