/*
 * Checks the task queue: one task is shown at a time, the rest wait hidden, and a report is logged
 * when nothing is left. The fixture keeps a pointer to the first scene's manager, which outlives
 * that scene, while the task objects do not. Tests therefore add and complete tasks directly,
 * through TaskStep operations or by object path, and some switch scenes in between to see what the
 * surviving queue makes of tasks that are gone.
 */
#include "engine/reflection/Operations.h"
#include "game/tasks/SequenceTaskManager.h"
#include "game/tasks/TaskStep.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::LogLevel;
using engine::Scene;
using engine::SceneObject;
using game::SequenceTaskManager;

namespace {

// A manager and three tasks; a later scene brings a manager of its own and a
// task of its own.
class TaskQueue : public ::testing::Test {
protected:
    // Registers the later scene before the world starts, so that switchTo can load it by name. The
    // tasks are kept in creation order: index 0 is Sweep, 1 is Wash and 2 is Dry.
    void SetUp() override {
        world.addScene("Later", [](Scene& s) {
            s.createObject("LaterTasks").addComponent<SequenceTaskManager>();
            s.createObject("Chair");
        });
        world.start([this](Scene& s) {
            manager = &s.createObject("Tasks").addComponent<SequenceTaskManager>();
            for (const char* name : {"Sweep", "Wash", "Dry"})
                tasks.push_back(&s.createObject(name));
        });
    }

    // On an idle manager this makes Sweep current and leaves Wash and Dry waiting, in that order.
    void addAll() {
        for (SceneObject* task : tasks)
            manager->AddTask(*task);
    }
    // Follows the raw pointers in `tasks`, so it may be called only while the first scene is
    // loaded.
    std::vector<bool> shown() const {
        std::vector<bool> result;
        for (const SceneObject* task : tasks)
            result.push_back(task->activeSelf());
        return result;
    }
    // Keeps the log's order, which lets a test compare a whole report, its sequence included, with
    // one list.
    std::vector<std::string> lines(LogLevel level) const {
        std::vector<std::string> found;
        for (const auto& line : world.log.lines())
            if (line.level == level) found.push_back(line.text);
        return found;
    }
    std::vector<std::string> infoLines() const { return lines(LogLevel::Info); }
    // Runs a frame after the load, so the checks see the new scene settled. From then on the
    // pointers in `tasks` are stale, while `manager` can still be used.
    void switchTo(const char* scene) {
        world.engine().scenes().load(scene);
        world.frames(1);
    }

    TestWorld world;
    SequenceTaskManager* manager = nullptr;
    std::vector<SceneObject*> tasks;
};

// The current task is not counted in the queue: with three added, one is shown and two wait.
// Nothing is reported until the third completion finds the queue empty; then the headline comes
// first and the names follow in completion order.
TEST_F(TaskQueue, showsOneTaskAtATimeAndReportsThemAllInCompletionOrder) {
    addAll();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(manager->isProcessing);
    EXPECT_EQ(manager->taskQueue.size(), 2u);

    manager->CompleteCurrentTask();
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    manager->CompleteCurrentTask();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(infoLines().empty());

    manager->CompleteCurrentTask();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(manager->isProcessing);
    EXPECT_FALSE(manager->currentTask);
    EXPECT_EQ(infoLines(), (std::vector<std::string>{"All tasks completed!", "Completed: Sweep",
                                                     "Completed: Wash", "Completed: Dry"}));
}

// New objects start out shown, so AddTask itself has to hide a task that must wait.
TEST_F(TaskQueue, aShownTaskAddedWhileAnotherIsCurrentWaitsHidden) {
    manager->AddTask(*tasks[0]);
    ASSERT_TRUE(tasks[1]->activeSelf());
    manager->AddTask(*tasks[1]);
    EXPECT_FALSE(tasks[1]->activeSelf());
    EXPECT_EQ(manager->currentTask, tasks[0]);
}

// The completed list is not cleared by a report. The three idle or final calls log one, two and
// two lines: the bare headline, then the headline with Sweep, then the same pair again.
TEST_F(TaskQueue, completingOnAnIdleManagerReportsWithEachCall) {
    manager->CompleteCurrentTask();
    EXPECT_EQ(infoLines(), std::vector<std::string>{"All tasks completed!"});

    manager->AddTask(*tasks[0]);
    manager->CompleteCurrentTask();
    manager->CompleteCurrentTask();
    EXPECT_EQ(infoLines(), (std::vector<std::string>{"All tasks completed!", "All tasks completed!",
                                                     "Completed: Sweep", "All tasks completed!",
                                                     "Completed: Sweep"}));
}

// After one completion Wash is current and only Dry is queued, hence one entry in each list. The
// later scene's manager must give way together with its object and leave these lists and Instance
// as they were.
TEST_F(TaskQueue, aSecondManagerInALaterSceneRemovesItsObjectAndTheFirstKeepsItsQueue) {
    addAll();
    manager->CompleteCurrentTask();
    switchTo("Later");
    EXPECT_EQ(world.scene().name(), "Later");
    EXPECT_EQ(world.scene().find("LaterTasks"), nullptr);
    EXPECT_EQ(SequenceTaskManager::Instance.get(), manager);
    EXPECT_EQ(manager->taskQueue.size(), 1u);
    EXPECT_EQ(manager->completedTasks.size(), 1u);
}

// Before the switch Sweep is completed, Wash is shown and Dry is queued; all three objects then go
// with their scene. Sweep is still named in the report although its object is gone, Wash is left
// out because it was never completed, and Dry is passed over with a note.
TEST_F(TaskQueue, tasksGoneWithTheirSceneArePassedOverAndTheReportStillNamesThem) {
    addAll();
    manager->CompleteCurrentTask();
    switchTo("Later");
    ASSERT_FALSE(manager->currentTask) << "Wash went with its scene while shown";

    // A stale current task must not hold the queue: the new task shows at once.
    SceneObject& chair = *world.scene().find("Chair");
    // Dry's stale entry is still ahead of Chair in the queue, so it has to be skipped for Chair to
    // show now. Had Chair been made to wait, AddTask would have hidden it.
    manager->AddTask(chair);
    EXPECT_TRUE(chair.activeSelf());

    // A scene left half done is ordinary play: noted, not warned about.
    manager->CompleteCurrentTask();
    EXPECT_EQ(infoLines(),
              (std::vector<std::string>{
                  "SequenceTaskManager: task 'Dry' went with its scene before its turn",
                  "All tasks completed!", "Completed: Sweep", "Completed: Chair"}));
    EXPECT_EQ(lines(LogLevel::Warning), std::vector<std::string>{});
}

// The scene's actions reach the queue through the steps themselves.
TEST_F(TaskQueue, aStepJoinsTheQueueOnceAndIsDoneOnlyWhileItIsShown) {
    auto& sweep = tasks[0]->addComponent<game::TaskStep>();
    auto& wash = tasks[1]->addComponent<game::TaskStep>();
    // Queues Sweep, Wash and Sweep again. The repeat must be dropped even though Sweep is the
    // current task and no longer in the queue itself.
    for (game::TaskStep* step : {&sweep, &wash, &sweep})
        ASSERT_TRUE(engine::Operations::call(*step, "Queue"));
    // Dry was never added, so it keeps the shown state it was created with.
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(manager->taskQueue.size(), 1u) << "Sweep queued once";

    ASSERT_TRUE(engine::Operations::call(wash, "Complete"));
    EXPECT_EQ(manager->currentTask, tasks[0]) << "Wash waits its turn";
    ASSERT_TRUE(engine::Operations::call(sweep, "Complete"));
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true}));
    // A second Complete from a finished step must not complete Wash, which is now current.
    ASSERT_TRUE(engine::Operations::call(sweep, "Complete"));
    EXPECT_EQ(manager->currentTask, tasks[1]);
}

TEST_F(TaskQueue, aDesignerOrScriptAddsATaskByItsObjectPath) {
    ASSERT_TRUE(engine::Operations::call(*manager, "AddTask", std::string("Wash")));
    EXPECT_EQ(manager->currentTask, tasks[1]);

    // The call itself still succeeds when the path leads nowhere; the failure shows only in the
    // log, and the queue stays empty.
    ASSERT_TRUE(engine::Operations::call(*manager, "AddTask", std::string("Nowhere/Task")));
    EXPECT_TRUE(world.log.contains("SequenceTaskManager: no task object at 'Nowhere/Task'"));
    EXPECT_TRUE(manager->taskQueue.empty());

    ASSERT_TRUE(engine::Operations::call(*manager, "CompleteCurrentTask"));
    EXPECT_FALSE(tasks[1]->activeSelf());
}

} // namespace
