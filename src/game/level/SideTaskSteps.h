#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

namespace game {

// The steps of a level's side task as Save and exit keeps them and Continue puts them
// back. Whatever runs the side task takes the slot, so the level's controller counts
// the steps without knowing how they run.
class SideTaskSteps : public engine::Component {
public:
    // The side task running now; none in a game without one.
    static engine::Ref<SideTaskSteps> current;

    // The steps of the scenes still loaded that are done.
    virtual int stepsDone() const = 0;
    // Completes the next `count` steps, fewer when fewer are left.
    virtual void completeSteps(int count) = 0;
};

} // namespace game
