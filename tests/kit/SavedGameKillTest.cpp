/*
 * Kills a saving process at varying moments and checks that its store still reads as one whole
 * save. The test forks a child that saves without end and reports through a pipe, first the path
 * of its store and then the number of each finished step. The parent reads a few reports, kills
 * the child, drains the pipe and opens the store itself. The saved values all derive from the step
 * number, so values from two different saves cannot agree.
 */
#include "engine/math/Euler.h"
#include "engine/settings/Settings.h"
#include "kit/PlayerController.h"
#include "kit/SavedGameLoader.h"
#include "support/TestWorld.h"

#include <cmath>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One write without a retry: an error or a short count gives false.
bool writeAll(int to, const void* data, std::size_t size) {
    return ::write(to, data, size) == static_cast<ssize_t>(size);
}

// Blocks until something arrives. It gives false on an error, on too few bytes and at the end of
// the pipe, which is what ends the draining loop in the test.
bool readAll(int from, void* data, std::size_t size) {
    return ::read(from, data, size) == static_cast<ssize_t>(size);
}

// The child's life: a level whose player walks one step along a line for each
// save, with a lamp switched on every other step, saved until it is killed.
// It reports its store's path, then each step once its save has returned.
[[noreturn]] void saveUntilKilled(int report) {
    TestWorld world;
    kit::SavedGameLoader* loader = nullptr;
    kit::PlayerController* player = nullptr;
    engine::SceneObject* lamp = nullptr;
    world.start([&](engine::Scene& scene) {
        engine::SceneObject& body = scene.createObject("Player");
        player = &body.addComponent<kit::PlayerController>();
        player->camera = &scene.createObject("Camera", &body);
        lamp = &scene.createObject("Lamp");
        loader = &scene.createObject("Saves").addComponent<kit::SavedGameLoader>();
        loader->player = player;
        loader->shownObjects = {lamp};
    });
    world.frames(1);
    const std::string file = (world.dataDir() / engine::Settings::kFileName).string();
    const std::size_t length = file.size();
    // The length goes first so that the parent knows how many bytes of path to read. The child
    // leaves through _exit, which keeps it from running the exit handlers and buffers it inherited
    // from the test process.
    if (!writeAll(report, &length, sizeof length) || !writeAll(report, file.data(), length))
        ::_exit(2);
    for (int step = 1;; ++step) {
        const float along = static_cast<float>(step);
        // Step 91 gives x 91, z -91, yaw 1 and a lit lamp. The remainder keeps the yaw between 0
        // and 89, clear of the wrap of angles.
        player->object().setPosition({along, 0.0f, -along});
        player->object().setRotation(engine::fromEulerDegrees({0.0f, float(step % 90), 0.0f}));
        lamp->setActive(step % 2 == 1);
        loader->Save();
        // Must come after Save: a reported step is then one whose save has returned, and at most
        // one later save can be under way or done but unreported.
        if (!writeAll(report, &step, sizeof step)) ::_exit(3);
    }
}

// A save killed half-way is no save: the store holds the last whole one,
// every value of it from the same step.
TEST(SavedGameKilled, midWriteComesBackAsTheLastWholeSave) {
    for (int round = 0; round < 6; ++round) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ends[0]);
            saveUntilKilled(ends[1]);
        }
        ::close(ends[1]);
        std::size_t length = 0;
        ASSERT_TRUE(readAll(ends[0], &length, sizeof length));
        std::string file(length, '\0');
        ASSERT_TRUE(readAll(ends[0], file.data(), length));
        int lastWhole = 0;
        // Waits for 3 to 8 finished saves, by round. The sleep that follows grows from 0 to 3 ms,
        // so the kill falls at different points of a save.
        for (int saves = 0; saves < 3 + round; ++saves)
            ASSERT_TRUE(readAll(ends[0], &lastWhole, sizeof lastWhole)) << "the child stopped";
        ::usleep(static_cast<useconds_t>(round * 600));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The child has to die by the signal; a normal exit with 2 or 3 means that it could not
        // write to the pipe.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child exited with " << WEXITSTATUS(status);
        // Takes the reports sent between the last read and the kill. It comes to an end only
        // because the parent has closed its own write end and the child is gone; with a write end
        // still open, the read would wait forever.
        for (int reported = 0; readAll(ends[0], &reported, sizeof reported);)
            lastWhole = reported;
        ::close(ends[0]);

        {
            // The inner block closes the store before its directory is removed.
            const engine::Settings store(file);
            ASSERT_TRUE(store.persistent()) << "round " << round;
            const int step = static_cast<int>(std::lround(store.getFloat("SavedGame/Player/x")));
            // Never older than the last reported save, and at most one newer, if the kill came
            // after a save and before its report.
            EXPECT_GE(step, lastWhole) << "round " << round;
            EXPECT_LE(step, lastWhole + 1) << "round " << round;
            EXPECT_FLOAT_EQ(store.getFloat("SavedGame/Player/z"), -static_cast<float>(step));
            EXPECT_NEAR(store.getFloat("SavedGame/Player/yaw"), float(step % 90), 0.01f);
            EXPECT_EQ(store.getInt("SavedGame/Lamp/shown"), step % 2);
        }
        // A killed child runs no destructors, so the parent clears away its data directory.
        std::filesystem::remove_all(std::filesystem::path(file).parent_path());
    }
}

} // namespace
