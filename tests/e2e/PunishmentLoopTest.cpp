/*
 * Runs the game through whole punishment rounds: a catch or a sighting in the house, the chore or
 * exercise, and the way back. Each case writes its counters to the store, joins script parts into
 * one input file and starts the game, then judges the run by its traces, its log and the counters
 * left behind. The helpers read the output held in `run`, so a case that launches twice has to
 * assign the second result to `run` before it asks for traces. Parameterised suites repeat a round
 * for each chore, exercise, losing parent or starting store.
 */
#include "HouseRun.h"
#include "support/CaseName.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Keys = std::initializer_list<std::pair<const char*, int>>;
using Parts = std::initializer_list<const char*>;

constexpr const char* kChoreBar = "Canvas/WashPannel/WashFillbar#Image";
constexpr const char* kPushUpBar = "Canvas/PushupPannel/PushupBase/PushupFillbar#Image";
constexpr const char* kLapBar = "Canvas/PushupPannel/LapBase/LapFillbar#Image";
constexpr const char* kPlayer = "Player#Transform";
constexpr const char* kGameOver = "Canvas/GameOverPanel#Transform";
constexpr const char* kSpawn = "SpawnPoint#Transform";
constexpr const char* kSkipPanel = "Canvas/SkipPannel#Transform";

// The shipped game played headless, the house and the punishment level in
// one run, on a store that holds `keys`, by a script made of the parts beside
// this file (the way into the punishment level, then what is done there),
// with the scene, the player's pose and the bars traced after every frame.
class PunishmentLoop : public HouseRun {
protected:
    // The keys go in before the launch, because the counters they hold decide what the run leads
    // to. The six traces are what the helpers below can ask for; a case that needs others calls
    // runHouse itself.
    void play(Keys keys, Parts parts, const char* seconds) {
        for (const auto& [key, value] : keys)
            store(key, value);
        runHouse(script(parts), seconds,
                 {"scene", kPlayer, kChoreBar, kPushUpBar, kLapBar, kGameOver});
    }
    std::filesystem::path script(Parts parts) const {
        std::string text;
        for (const char* part : parts) {
            std::ifstream in(beside(part));
            // The added newline keeps the last line of one part from running into the first line
            // of the next.
            text += std::string(std::istreambuf_iterator<char>(in), {}) + "\n";
        }
        // The joined script lies in the test's own data folder, so tests do not write over each
        // other's input.
        return data.write("script.txt", text);
    }
    // The scenes the run went through, in order, each once per start.
    std::vector<std::string> scenes() const {
        std::vector<std::string> order;
        // Frames in a row with the same name fold into one entry: many frames of GamePlay, then
        // PunishmentLevel, then GamePlay again give three entries. A scene that directly followed
        // itself would show only once.
        for (const nlohmann::json& value : traced("scene")) {
            const std::string name = value.is_null() ? "" : value.at("name").get<std::string>();
            if (order.empty() || order.back() != name) order.push_back(name);
        }
        return order;
    }
    // Every traced value of `what`, frame by frame.
    std::vector<nlohmann::json> traced(const std::string& what) const {
        std::vector<nlohmann::json> values;
        std::istringstream out(run.out);
        // The spaces on both sides make the whole name match. From `T 12 scene {"name":
        // "GamePlay"}` the text after the marker is the JSON object, which is parsed as it stands;
        // text that is not JSON throws and fails the case.
        const std::string marker = " " + what + " ";
        for (std::string text; std::getline(out, text);) {
            if (text.rfind("T ", 0) != 0) continue;
            const std::size_t at = text.find(marker);
            if (at != std::string::npos)
                values.push_back(nlohmann::json::parse(text.substr(at + marker.size())));
        }
        return values;
    }
    // The last traced value of `what`; null when it was never traced.
    nlohmann::json last(const std::string& what) const {
        const std::vector<nlohmann::json> values = traced(what);
        // Calling `at` on the null value throws, so a case that reads a field of something never
        // traced fails instead of passing.
        return values.empty() ? nlohmann::json() : values.back();
    }
    // The fullest a bar was while it was there.
    float fullest(const char* bar) const {
        // The house has no such bar while the punishment level is not loaded, and those frames
        // trace null. A bar that was never there gives 0, the same as one that stayed empty.
        float most = 0.0f;
        for (const nlohmann::json& image : traced(bar))
            if (!image.is_null()) most = std::max(most, image.at("fillAmount").get<float>());
        return most;
    }
};

// Back in the house, at its spawn point, playing.
void expectBackAtTheSpawn(const nlohmann::json& player) {
    // The compare is exact, without a tolerance, so he must not have taken a step between his
    // return and the end of the script.
    EXPECT_EQ(player.at("position"), (nlohmann::json{14.5, 0.0, 9.5}));
    EXPECT_TRUE(player.at("active").get<bool>());
}

// Names a case after the script it plays: chore_feet for chore_feet.txt.
std::string scriptName(const char* script) {
    return caseName(std::filesystem::path(script).stem().string());
}

struct ChoreCase {
    int attempt;
    const char* chore;
};

// Lets gtest name the case in its messages; without it the struct would be printed as raw bytes.
std::ostream& operator<<(std::ostream& out, const ChoreCase& c) {
    return out << "attempt " << c.attempt << ", " << c.chore;
}

class ChoreLoop : public PunishmentLoop, public ::testing::WithParamInterface<ChoreCase> {};

TEST_P(ChoreLoop, caughtCleanedAndBackAtTheSpawnWithTheNextAttempt) {
    const ChoreCase c = GetParam();
    // The stored attempt goes with the chore script that follows the catch. With attempt 1 the
    // catch leads to chore_floor.txt, and the run must end with attempt 2 in the store.
    play({{"play", 1}, {"attempt", c.attempt}}, {"caught.txt", c.chore}, "90");
    EXPECT_EQ(scenes(), (std::vector<std::string>{"GamePlay", "PunishmentLevel", "GamePlay"}))
        << run.out;
    EXPECT_GE(fullest(kChoreBar), 0.8f);
    EXPECT_EQ(stored("attempt"), c.attempt + 1);
    EXPECT_EQ(stored("play"), 1);
    // This is back at 0 once the chore is served; a run killed in the middle of one leaves it at
    // 1, as a case further down shows.
    EXPECT_EQ(stored("try"), 0);
    expectBackAtTheSpawn(last(kPlayer));
    EXPECT_TRUE(nothingWentWrong()) << run.out;
}

// Attempts 0, 1 and 2 each have a chore; attempt 3 has none and belongs to the game-over cases
// below.
INSTANTIATE_TEST_SUITE_P(EachChore, ChoreLoop,
                         ::testing::Values(ChoreCase{0, "chore_feet.txt"},
                                           ChoreCase{1, "chore_floor.txt"},
                                           ChoreCase{2, "chore_chair.txt"}),
                         [](const auto& c) { return scriptName(c.param.chore); });

// The count stored before the run goes with the exercise asked for, 0 with push-ups and 1 with
// laps, and `bar` is the one which that exercise must fill.
struct ExerciseCase {
    int fatherPunish;
    const char* exercise;
    const char* bar;
};

std::ostream& operator<<(std::ostream& out, const ExerciseCase& c) {
    return out << "father_punish " << c.fatherPunish << ", " << c.exercise;
}

class ExerciseLoop : public PunishmentLoop, public ::testing::WithParamInterface<ExerciseCase> {};

TEST_P(ExerciseLoop, seenByTheFatherExercisedAndBackAtTheSpawnOneHigher) {
    const ExerciseCase c = GetParam();
    play({{"play", 1}, {"father_punish", c.fatherPunish}}, {"father_seen.txt", c.exercise}, "90");
    EXPECT_EQ(scenes(), (std::vector<std::string>{"GamePlay", "PunishmentLevel", "GamePlay"}))
        << run.out;
    // Newlines on both sides ask for the whole log line, not for the words inside another message.
    EXPECT_TRUE(run.out.find("\nI PlaterCatch\n") != std::string::npos);
    EXPECT_EQ(fullest(c.bar), 1.0f);
    EXPECT_EQ(stored("father_punish"), c.fatherPunish + 1);
    // The two parents count separately: a sighting by the father raises his counter and leaves the
    // mother's at zero.
    EXPECT_EQ(stored("attempt"), 0);
    EXPECT_EQ(stored("try"), 0);
    expectBackAtTheSpawn(last(kPlayer));
    EXPECT_TRUE(nothingWentWrong()) << run.out;
}

INSTANTIATE_TEST_SUITE_P(EachExercise, ExerciseLoop,
                         ::testing::Values(ExerciseCase{0, "pushups.txt", kPushUpBar},
                                           ExerciseCase{1, "laps.txt", kLapBar}),
                         [](const auto& c) { return scriptName(c.param.exercise); });

// Crouching also drives the push-ups, so the same presses must leave that bar empty while a chore
// is on. The chore bar is checked too, which shows that the chore itself was still finished.
TEST_F(PunishmentLoop, crouchingTwentyTimesDuringTheFeetChoreCountsNoPushUps) {
    play({{"play", 1}}, {"caught.txt", "crouch_chore.txt"}, "90");
    EXPECT_EQ(scenes(), (std::vector<std::string>{"GamePlay", "PunishmentLevel", "GamePlay"}))
        << run.out;
    EXPECT_EQ(fullest(kPushUpBar), 0.0f);
    EXPECT_GE(fullest(kChoreBar), 0.8f);
    EXPECT_EQ(stored("attempt"), 1);
    EXPECT_EQ(stored("father_punish"), 0);
    EXPECT_TRUE(nothingWentWrong()) << run.out;
}

// `way` is both the script that gets him seen and the source of the case's name.
struct GameOverCase {
    const char* way;
    int attempt;
    int fatherPunish;
};

std::ostream& operator<<(std::ostream& out, const GameOverCase& c) {
    return out << c.way;
}

class GameOver : public PunishmentLoop, public ::testing::WithParamInterface<GameOverCase> {};

TEST_P(GameOver, theFourthCatchOrTheThirdSightingEndsTheGameWithBothCountersAtZero) {
    const GameOverCase c = GetParam();
    // Each case starts one short of the limit: three catches stored and a fourth played, or two
    // sightings and a third. The other parent's counter starts above zero as well, so that its
    // return to zero shows that both are cleared.
    play({{"play", 1}, {"attempt", c.attempt}, {"father_punish", c.fatherPunish}}, {c.way}, "15");
    // A single entry means the punishment level was never entered.
    EXPECT_EQ(scenes(), std::vector<std::string>{"GamePlay"});
    EXPECT_TRUE(last(kGameOver).at("active").get<bool>());
    EXPECT_EQ(stored("attempt"), 0);
    EXPECT_EQ(stored("father_punish"), 0);
    EXPECT_EQ(stored("HasSaveGame"), 0);
}

INSTANTIATE_TEST_SUITE_P(BothParents, GameOver,
                         ::testing::Values(GameOverCase{"caught.txt", 3, 1},
                                           GameOverCase{"father_seen.txt", 2, 2}),
                         [](const auto& c) { return scriptName(c.param.way); });

// Quitting forgives no catch: the chore left half done counts as served.
TEST_F(PunishmentLoop, aRunKilledMidChoreStartsTheHouseAtTheChoresPositionWithTheChoreCounted) {
    store("play", 1);
    // The game is stopped as soon as this log line appears, which falls within the chore. No
    // traces are asked for, since only the store matters after the kill.
    const Sneakout killed =
        Sneakout::killedAt(houseArgs(script({"caught.txt", "chore_feet.txt"}), "90", {}),
                           "I Object Grime1 triggered 2 time(s)");
    ASSERT_EQ(killed.status, -1) << "the chore ran to its end before it could be killed";
    EXPECT_EQ(stored("try"), 1);
    EXPECT_EQ(stored("punish"), 1);
    // The catch is on record by now, but the attempt is not yet counted; the next launch does
    // that, and the same key reads 1 below.
    EXPECT_EQ(stored("attempt"), 0);

    // Three frames without a script are enough to see where the house puts him. The result goes
    // into `run` because `last` and `nothingWentWrong` read from there.
    run = Sneakout::run({"--headless", "--scene", "GamePlay", "--data-dir", data.path().string(),
                         "--frames", "3", "--trace", kPlayer});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json placed = last(kPlayer);
    // The spawn point is at 14.5, 0, 9.5, so this position cannot be mistaken for an ordinary
    // start.
    EXPECT_EQ(placed.at("position"), (nlohmann::json{3.5, 0.0, 10.5})) << "Anchors/ChorePosition0";
    EXPECT_TRUE(placed.at("active").get<bool>());
    EXPECT_TRUE(nothingWentWrong()) << run.out;
    EXPECT_EQ(stored("attempt"), 1);
    EXPECT_EQ(stored("PunishmentOwed"), 0);
}

// The keys are a vector, not the `Keys` list used above, because gtest keeps the cases beyond the
// expression that lists them and an initializer_list does not own its elements.
struct NextLaunchCase {
    const char* name;
    std::vector<std::pair<const char*, int>> keys;
};

class NextLaunch : public PunishmentLoop, public ::testing::WithParamInterface<NextLaunchCase> {};

TEST_P(NextLaunch, afterTheIntroWasSkippedStartsAtTheSpawnWithoutTheIntro) {
    for (const auto& [key, value] : GetParam().keys)
        store(key, value);
    runHouse(script({"skip_intro.txt"}), "2", {kSkipPanel});
    // The first traced frame is the one to look at, since the script goes on to skip the intro.
    EXPECT_TRUE(traced(kSkipPanel).front().at("active").get<bool>()) << "the intro played";
    EXPECT_EQ(stored("play"), 1);
    EXPECT_EQ(stored("try"), 0);

    run = Sneakout::run({"--headless", "--scene", "GamePlay", "--data-dir", data.path().string(),
                         "--frames", "3", "--trace", kPlayer, "--trace", kSpawn, "--trace",
                         kSkipPanel});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(last(kSkipPanel).at("active").get<bool>()) << "no intro";
    // Both positions come from the same run, so the check holds wherever the spawn point is
    // placed.
    EXPECT_EQ(last(kPlayer).at("position"), last(kSpawn).at("position"));
    EXPECT_TRUE(last(kPlayer).at("active").get<bool>());
    // This judges the second launch alone, as the first run's output has been replaced.
    EXPECT_TRUE(nothingWentWrong()) << run.out;
}

// The last two stores still hold a punishment and a counter beside play at 0. He must start at the
// spawn all the same, not at a chore's position.
INSTANTIATE_TEST_SUITE_P(
    Stores, NextLaunch,
    ::testing::Values(NextLaunchCase{"FirstRun", {}},
                      NextLaunchCase{"CompletedAfterAChore",
                                     {{"play", 0}, {"punish", 1}, {"attempt", 1}}},
                      NextLaunchCase{"CompletedAfterAnExercise",
                                     {{"play", 0}, {"punish", 0}, {"father_punish", 1}}}),
    [](const ::testing::TestParamInfo<NextLaunchCase>& test) { return test.param.name; });

} // namespace
