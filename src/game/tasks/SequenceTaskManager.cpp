/*
 * Keeps a queue of scene objects and shows them one at a time, each becoming current when the one
 * before it is completed. Adding a task starts it at once if nothing is running; completing one
 * records it and pulls the next from the queue. References can empty when a scene goes, so the
 * object is tested before use and the stored name stands in for it in the log.
 */
#include "game/tasks/SequenceTaskManager.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"

namespace game {

engine::Ref<SequenceTaskManager> SequenceTaskManager::Instance;

void SequenceTaskManager::describe(engine::Describer& d) {
    d.operation<SequenceTaskManager, const std::string&>("AddTask", &SequenceTaskManager::AddTask);
    d.operation("CompleteCurrentTask", &SequenceTaskManager::CompleteCurrentTask);
}

void SequenceTaskManager::awake() {
    // A second manager destroys its whole object and returns before touching Instance, so the
    // first one keeps its queue.
    if (Instance && Instance != this) {
        object().destroy();
        return;
    }
    Instance = this;
    current = this;
    engine().scenes().keepAcrossScenes(object());
}

void SequenceTaskManager::AddTask(engine::SceneObject& task) {
    task.setActive(false);
    taskQueue.push_back({task, task.name()});
    // A current task that went with its scene can never be completed.
    if (!isProcessing || !currentTask) ProcessNextTask();
}

void SequenceTaskManager::AddTask(const std::string& taskPath) {
    engine::SceneManager& scenes = engine().scenes();
    engine::SceneObject* task = scenes.active() ? scenes.active()->find(taskPath) : nullptr;
    if (!task) task = scenes.kept().find(taskPath);
    if (!task) {
        engine::Log::warning("SequenceTaskManager: no task object at '{}'", taskPath);
        return;
    }
    AddTask(*task);
}

void SequenceTaskManager::CompleteCurrentTask() {
    if (currentTask) {
        currentTask->setActive(false);
        // The record is taken before currentTask is cleared, because both its object and its name
        // come from there.
        completedTasks.push_back({currentTask, currentTask->name()});
        currentTask = nullptr;
    }
    ProcessNextTask();
}

int SequenceTaskManager::stepsDone() const {
    int done = 0;
    // Steps whose objects are gone are not counted: three completed, one of them destroyed with
    // its scene, gives 2.
    for (const Task& task : completedTasks)
        if (task.object) ++done;
    return done;
}

void SequenceTaskManager::completeSteps(int count) {
    // Stops early when the tasks run out: a count of 5 with two left completes two.
    for (int step = 0; step < count && currentTask; ++step)
        CompleteCurrentTask();
}

void SequenceTaskManager::ProcessNextTask() {
    while (!taskQueue.empty()) {
        // A copy, since pop_front would leave a reference to the front dangling.
        const Task next = taskQueue.front();
        taskQueue.pop_front();
        // A scene left before all its steps came up is ordinary play.
        if (!next.object) {
            engine::Log::info("SequenceTaskManager: task '{}' went with its scene before its turn",
                              next.name);
            continue;
        }
        isProcessing = true;
        currentTask = next.object;
        currentTask->setActive(true);
        return;
    }
    isProcessing = false;
    currentTask = nullptr;
    engine::Log::info("All tasks completed!");
    reportCompleted();
}

void SequenceTaskManager::reportCompleted() const {
    for (const Task& task : completedTasks)
        engine::Log::info("Completed: {}", task.object ? task.object->name() : task.name);
}

} // namespace game
