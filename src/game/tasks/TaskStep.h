#pragma once

#include "engine/object/Component.h"

namespace game {

// One step of a run of tasks, on the step's own object. The task queue lives
// across scenes, so a scene's actions cannot name it; they queue the step
// and report it done through this instead.
class TaskStep : public engine::Component {
public:
    void describe(engine::Describer& d) override;

    // Into the queue, hidden until its turn; once only, however often called.
    void Queue();
    // Done, when it is the step shown; at any other time nothing changes.
    void Complete();

private:
    bool queued_ = false;
};

} // namespace game
