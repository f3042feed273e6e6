#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace engine {

class Component;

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
    // The first component a pass runs on, and the one after `i`.
    std::size_t first() const { return after(npos); }
    std::size_t next(std::size_t i) const { return after(i); }

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::size_t after(std::size_t i) const;

    std::vector<Component*> components_;
    // The indices of the components that were not switched off, and the
    // count of switchings on when they were noted.
    std::vector<std::size_t> awake_;
    std::uint64_t wakings_ = 0;
    bool lookedOver_ = false;
};

} // namespace engine
