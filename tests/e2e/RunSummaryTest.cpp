/*
 * Plays the house to four different ends and compares the last line of the output with the
 * expected summary, word for word. The keys are stored before the run, so a case can begin with
 * earlier catches already counted.
 */
#include "HouseRun.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Ending {
    const char* name;
    std::vector<std::pair<const char*, int>> keys;
    const char* script;
    const char* seconds;
    const char* closingLine;
};

class RunSummary : public HouseRun, public ::testing::WithParamInterface<Ending> {};

TEST_P(RunSummary, theLastLineTellsTheSceneTheCatchesTheKeysAndTheEscape) {
    for (const auto& [key, value] : GetParam().keys)
        store(key, value);
    runHouse(beside(GetParam().script), GetParam().seconds, {});
    // Searching from the second last character skips the newline that ends the output: in "a\nb\n"
    // it starts at index 2, finds the newline at 1 and leaves "b\n".
    const std::size_t last = run.out.rfind('\n', run.out.size() - 2);
    EXPECT_EQ(run.out.substr(last + 1), std::string(GetParam().closingLine) + "\n");
}

// The escape ends its run at 32.0 s of the 40 allowed; the others last until their time is up.
INSTANTIATE_TEST_SUITE_P(
    HouseScripts, RunSummary,
    ::testing::Values(
        Ending{"escaped",
               {},
               "escape.txt",
               "40",
               "I run ended in GamePlay after 32.0 s: 0 catches, 2 keys found, escaped"},
        Ending{"caughtByHisMother",
               {},
               "caught.txt",
               "12",
               "I run ended in PunishmentLevel after 12.0 s: 1 catch, 0 keys found, not escaped"},
        Ending{"seenByHisFather",
               {{"play", 1}},
               "father_seen.txt",
               "10",
               "I run ended in PunishmentLevel after 10.0 s: 1 catch, 0 keys found, not escaped"},
        Ending{"caughtTheFourthTime",
               {{"attempt", 3}},
               "caught.txt",
               "12",
               "I run ended in GamePlay after 12.0 s: 1 catch, 0 keys found, not escaped"}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace
