/*
 * Lets a step's own object join the task queue and report itself done, finding the manager through
 * its static Instance at each call.
 */
#include "game/tasks/TaskStep.h"

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"
#include "game/tasks/SequenceTaskManager.h"

namespace game {

void TaskStep::describe(engine::Describer& d) {
    d.operation("Queue", &TaskStep::Queue);
    d.operation("Complete", &TaskStep::Complete);
}

void TaskStep::Queue() {
    if (queued_) return;
    SequenceTaskManager* queue = SequenceTaskManager::Instance.get();
    if (!queue) {
        engine::Log::warning("TaskStep {}: no task queue to join", object().path());
        return;
    }
    // Set after the manager has been found, so a call that came too early can be repeated.
    queued_ = true;
    queue->AddTask(object());
}

void TaskStep::Complete() {
    SequenceTaskManager* queue = SequenceTaskManager::Instance.get();
    if (queue && queue->currentTask == &object()) queue->CompleteCurrentTask();
}

} // namespace game
