/*
 * Kills a process while it saves settings and checks that the file then holds one whole save, the
 * last reported or the one after it. A forked child derives three keys from one counter and sends
 * the counter through a pipe after each save; the parent reads a few, kills the child, drains the
 * pipe and reopens the store. The file stays from round to round, so each child counts on from
 * what it finds.
 */
#include "engine/settings/Settings.h"
#include "engine/settings/StoreFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using engine::Settings;

namespace {

// The child's life: saves three keys together, over and over, and reports each
// counter through `report` only once its save has returned.
[[noreturn]] void saveUntilKilled(const std::filesystem::path& file, int report) {
    Settings store(file);
    // Failures leave through _exit, so the forked copy runs no exit handlers of the test program,
    // and each has its own code for the parent to print.
    if (!store.persistent()) ::_exit(2);
    for (int counter = store.getInt("counter") + 1;; ++counter) {
        store.setInt("counter", counter);
        store.setFloat("half", static_cast<float>(counter) * 0.5f);
        store.setString("text", std::to_string(counter));
        if (!store.save()) ::_exit(3);
        if (::write(report, &counter, sizeof counter) != sizeof counter) ::_exit(4);
    }
}

bool readCounter(int from, int& counter) {
    // At end of file read() returns 0, which gives false and ends the draining loop.
    return ::read(from, &counter, sizeof counter) == sizeof counter;
}

using KilledProcess = StoreFolder;

TEST_F(KilledProcess, neverLosesWhatASaveCommittedAndNeverKeepsHalfASave) {
    int lastCommitted = 0;
    for (int round = 0; round < 6; ++round) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ends[0]);
            saveUntilKilled(file(), ends[1]);
        }
        ::close(ends[1]);
        // A few saves first, then a kill a little later each round, so that it
        // lands at different points of a save.
        for (int saves = 0; saves < 3 + round; ++saves)
            ASSERT_TRUE(readCounter(ends[0], lastCommitted)) << "the child stopped saving";
        ::usleep(static_cast<useconds_t>(round * 700));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child exited with " << WEXITSTATUS(status);
        // The parent has closed its own write end and the child is dead, so this loop meets end of
        // file instead of blocking.
        for (int reported = 0; readCounter(ends[0], reported);)
            lastCommitted = reported;
        ::close(ends[0]);

        Settings reopened(file());
        ASSERT_TRUE(reopened.persistent()) << "round " << round;
        const int counter = reopened.getInt("counter");
        EXPECT_GE(counter, lastCommitted) << "round " << round;
        // A kill between the commit and the report leaves one save unreported: after a last report
        // of 41, both 41 and 42 are right.
        EXPECT_LE(counter, lastCommitted + 1) << "round " << round;
        // A half-applied save would show here, for instance as counter 42 beside text "41".
        EXPECT_EQ(reopened.getFloat("half"), static_cast<float>(counter) * 0.5f);
        EXPECT_EQ(reopened.getString("text"), std::to_string(counter));
    }
    EXPECT_TRUE(log.lines().empty());
}

} // namespace
