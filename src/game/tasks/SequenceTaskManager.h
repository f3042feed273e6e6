#pragma once

#include "engine/memory/Ref.h"
#include "game/level/SideTaskSteps.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

// Runs tasks one after another: a task is a scene object (one step of play)
// that stays hidden while it waits and is shown alone while it is current.
// The first manager lives through every scene change; a copy in a later
// scene removes its own object. The tasks belong to their scenes: one
// destroyed with its scene is passed over, and the report still names it.
class SequenceTaskManager : public SideTaskSteps {
public:
    // A task as the manager remembers it: its object, while that lives, and
    // its name from when it was queued or completed.
    struct Task {
        engine::Ref<engine::SceneObject> object;
        std::string name;
    };

    static engine::Ref<SequenceTaskManager> Instance;

    std::deque<Task> taskQueue;
    engine::Ref<engine::SceneObject> currentTask;
    std::vector<Task> completedTasks;
    bool isProcessing = false;

    void describe(engine::Describer& d) override;

    void AddTask(engine::SceneObject& task);
    // The task by its object path, looked up in the running scene, then
    // among the objects kept across scenes; a warning when there is none.
    void AddTask(const std::string& taskPath);
    void CompleteCurrentTask();

    int stepsDone() const override;
    void completeSteps(int count) override;

protected:
    void awake() override;

private:
    void ProcessNextTask();
    void reportCompleted() const;
};

} // namespace game
