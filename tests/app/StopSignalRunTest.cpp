/*
 * Checks that a stop signal ends a run in good order, with its unsaved settings written. A script
 * changes a setting, killedAt() sends the signal once the log shows the change, and a second
 * process then reads the value back from the store. The same test serves each signal in the list
 * at the end.
 */
#include "Sneakout.h"
#include "TempFolder.h"
#include "support/CaseName.h"

#include <csignal>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct StopSignal {
    // Also looked for in the log, so it must be spelled as the game prints it.
    const char* name;
    int signal;
};

void PrintTo(const StopSignal& stop, std::ostream* out) {
    *out << stop.name;
}

class StoppedRun : public ::testing::TestWithParam<StopSignal> {};

// The music is switched off in memory, and saved only as the run closes.
TEST_P(StoppedRun, savesWhatItHoldsAndEndsAsAClosedWindowDoes) {
    TempFolder folder;
    const std::string data = (folder.path() / "data").string();
    const auto script = folder.write("music.txt", "at 0.2 call Menu#MenuManager.MusicOf\n");
    // The long --seconds leaves the signal to end the run.
    const Sneakout run =
        Sneakout::killedAt({"--headless", "--scene", "MainMenu", "--seconds", "1000000",
                            "--data-dir", data, "--input", script.string()},
                           "I Volume of BG set to 0", GetParam().signal);
    // Status 0 shows that the run exited by itself; a signal that killed it would give -1. A
    // failure shows the last 2000 characters at most.
    EXPECT_EQ(run.status, 0) << run.out.substr(run.out.size() > 2000 ? run.out.size() - 2000 : 0);
    // One search covers both lines, so the second must follow the first directly.
    EXPECT_NE(run.out.find(std::string("I ") + GetParam().name +
                           ": the run ends here, as closing its window does\nI run ended in "
                           "MainMenu"),
              std::string::npos);
    EXPECT_EQ(Sneakout::run({"settings", "get", "music", "--data-dir", data}).out, "0\n");
}

INSTANTIATE_TEST_SUITE_P(Signals, StoppedRun,
                         ::testing::Values(StopSignal{"SIGHUP", SIGHUP},
                                           StopSignal{"SIGINT", SIGINT},
                                           StopSignal{"SIGTERM", SIGTERM}),
                         CaseName());

} // namespace
