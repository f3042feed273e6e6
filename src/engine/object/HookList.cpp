/*
 * Keeps the components of one hook and notes the indices of the runnable ones, so that a pass can
 * skip the rest.
 */
#include "engine/object/HookList.h"

namespace engine {

void HookList::add(Component& component) {
    components_.push_back(&component);
    lookedOver_ = false;
}

void HookList::lookOver() {
    if (stillAsLookedOver()) return;
    awake_.clear();
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->runnable()) awake_.push_back(i);
    wakings_ = Component::wakings();
    lookedOver_ = true;
}

} // namespace engine
