#include "app/Sneakout.h"
#include "app/TempFolder.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "support/CaseName.h"

#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kChains = 40;
constexpr int kKillsPerChain = 25;
// A run opens its store once the build's scenes are checked, a little past
// the start, and plays a whole game in about a second.
constexpr int kEarliestKillMs = 40;
constexpr int kLatestKillMs = 450;

struct Chain {
    std::string name;
    std::uint32_t seed;
};

std::vector<Chain> chains() {
    std::vector<Chain> all;
    for (int chain = 1; chain <= kChains; ++chain)
        all.push_back({fmt::format("chain {}", chain), static_cast<std::uint32_t>(chain)});
    return all;
}

std::vector<std::string> autoplay(const std::filesystem::path& data, std::uint32_t seed) {
    return {"--headless",         "--scene",    "GamePlay",   "--autoplay", "--seed",
            std::to_string(seed), "--data-dir", data.string()};
}

// None, or why the stored flow keys are no state the game commits. Each key
// is in its range; "try" 1 marks a punishment under way, by the mother with
// a chore left ("attempt" at most 2) or by the father ("father_punish" at
// most 2: an exercise done raises it at once, seconds before the way back
// clears "try"). A start on such a store goes on in the house,
// and may even win there (then "play" is 0, "try" still 1). A save torn
// between the writes of one step (a counter raised, "try" not yet cleared)
// breaks these.
std::string notCommitted(const engine::Settings& store) {
    const int play = store.getInt("play");
    const int attempt = store.getInt("attempt");
    const int father = store.getInt("father_punish");
    const int trying = store.getInt("try");
    const int punish = store.getInt("punish");
    const std::string state = fmt::format("play {}, try {}, punish {}, attempt {}, father {}",
                                          play, trying, punish, attempt, father);
    if (!store.hasKey("play"))
        return store.hasKey("try") || attempt != 0 || father != 0 ? state : "";
    if (play < 0 || play > 1 || attempt < 0 || attempt > 3 || father < 0 || father > 2)
        return state;
    if (trying == 0) return "";
    if (trying != 1) return state;
    const bool chore = punish == 1 && attempt <= 2;
    const bool exercise = punish == 0 && father <= 2;
    return chore || exercise ? "" : state;
}

// Autoplayed games killed at random moments, one start after another on the
// same store, as a player's machine losing power again and again would.
class AutoplayKill : public ::testing::TestWithParam<Chain> {};

TEST_P(AutoplayKill, everyKillLeavesAnIntactCommittedStoreAndTheNextStartPlaysOnToTheEnd) {
    TempFolder data;
    const std::filesystem::path file = data.path() / engine::Settings::kFileName;
    std::mt19937 random(GetParam().seed);
    std::uniform_int_distribution<int> moment(kEarliestKillMs, kLatestKillMs);
    for (int kill = 0; kill < kKillsPerChain; ++kill) {
        const int ms = moment(random);
        Sneakout::killedAfter(autoplay(data.path(), GetParam().seed * 100 + kill),
                              std::chrono::milliseconds(ms));
        if (!std::filesystem::exists(file)) continue;
        engine::LogCapture log;
        const engine::Settings store(file);
        ASSERT_TRUE(store.persistent()) << "kill " << kill << " after " << ms << " ms";
        EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
        EXPECT_EQ(notCommitted(store), "") << "kill " << kill << " after " << ms << " ms";
    }
    const Sneakout last = Sneakout::run(autoplay(data.path(), GetParam().seed));
    EXPECT_EQ(last.status, 0) << last.err;
    EXPECT_EQ(last.out.find("\nE "), std::string::npos) << last.out;
    const bool ended = last.out.find("\nI autoplay: escaped after") != std::string::npos ||
                       last.out.find("\nI autoplay: game over after") != std::string::npos;
    EXPECT_TRUE(ended) << last.out;
}

INSTANTIATE_TEST_SUITE_P(Chains, AutoplayKill, ::testing::ValuesIn(chains()), CaseName());

} // namespace
