#pragma once

#include "engine/object/Component.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace engine {

// The components one hook of the frame runs on, in the order it runs them.
// Most components of a level sit switched off on hidden panels and pickups;
// a pass steps over those that were off when the list was last looked over,
// for as long as no component anywhere has been switched on since. Once one
// has, the pass goes through every component again, so what runs and in
// which order is the same as a pass over the whole list.
class HookList {
public:
    std::size_t size() const { return components_.size(); }
    Component& operator[](std::size_t i) const { return *components_[i]; }

    void add(Component& component);
    // Takes out the components `leaves` picks; false when it picked none.
    template <class Pick> bool eraseIf(Pick leaves) {
        if (std::erase_if(components_, leaves) == 0) return false;
        lookedOver_ = false;
        return true;
    }
    // Takes the components of `from` that `moving` picks, in their order, after its own.
    template <class Pick> void takeFrom(HookList& from, Pick moving) {
        std::ranges::copy_if(from.components_, std::back_inserter(components_), moving);
        lookedOver_ = false;
        from.eraseIf(moving);
    }

    // Notes which components are switched off, unless nothing changed since
    // the last time; a pass begins with it.
    void lookOver();
    // The first component a pass runs on, and the one after `i`, the last
    // one these gave.
    std::size_t first() {
        cursor_ = 0;
        if (!stillAsLookedOver()) return 0;
        return awake_.empty() ? components_.size() : awake_.front();
    }
    std::size_t next(std::size_t i) {
        // A component switched on since the look over may be any of them.
        if (!stillAsLookedOver()) return i + 1;
        return ++cursor_ < awake_.size() ? awake_[cursor_] : components_.size();
    }

private:
    // Whether no component has been switched on since the look over.
    bool stillAsLookedOver() const { return lookedOver_ && wakings_ == Component::wakings(); }

    std::vector<Component*> components_;
    // The indices of the components that were not switched off, and the
    // count of switchings on when they were noted.
    std::vector<std::size_t> awake_;
    std::uint64_t wakings_ = 0;
    bool lookedOver_ = false;
    // Where in `awake_` the pass has come to.
    std::size_t cursor_ = 0;
};

} // namespace engine
