#include "engine/object/HookList.h"

#include "engine/object/Component.h"

#include <algorithm>

namespace engine {

void HookList::add(Component& component) {
    components_.push_back(&component);
    lookedOver_ = false;
}

void HookList::lookOver() {
    if (lookedOver_ && wakings_ == Component::wakings()) return;
    awake_.clear();
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->runnable()) awake_.push_back(i);
    wakings_ = Component::wakings();
    lookedOver_ = true;
}

std::size_t HookList::after(std::size_t i) const {
    const std::size_t following = i + 1;
    // A component switched on since the look over may be any of them.
    if (!lookedOver_ || wakings_ != Component::wakings()) return following;
    const auto next = std::lower_bound(awake_.begin(), awake_.end(), following);
    return next == awake_.end() ? components_.size() : *next;
}

} // namespace engine
