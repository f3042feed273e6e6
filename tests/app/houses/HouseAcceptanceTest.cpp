/*
 * Checks how seeds are tried one after another until one draws a fair house, first through
 * HouseAcceptance itself and then through HouseTool, which prints the outcome. The tests share a
 * generator that gives the shipped drawing from a chosen seed on and a spoiled one before it, so
 * the seed that must win is known beforehand. No games are played, which leaves fairness to the
 * remaining checks.
 */
#include "app/houses/HouseAcceptance.h"

#include "app/houses/HouseDrawing.h"
#include "app/houses/HouseTool.h"
#include "engine/content/SceneCatalog.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using app::HouseAcceptance;
using app::HouseCheck;

std::string shippedText() {
    engine::MapSource::Drawing drawing;
    const auto refusal = app::HouseDrawing::read(
        engine::SceneCatalog::defaultAssetsDir() / "maps" / app::HouseDrawing::kMap, drawing);
    // Marks the test as failed but does not leave it, so the caller still gets whatever text was
    // read.
    if (refusal) ADD_FAILURE() << refusal.reason();
    return drawing.text;
}

// Seeds from `firstFair` on draw the shipped house; those before it a house
// whose mother starts beside the spawn, facing the boy.
HouseAcceptance::Generator fairFrom(std::uint32_t firstFair) {
    // The shipped text is read once, when the generator is made, and kept in the lambda for all
    // its seeds.
    return [firstFair, fair = shippedText()](std::uint32_t seed) {
        if (seed >= firstFair) return fair;
        std::string unfair = fair;
        // Offsets of the rows' first characters, so `starts[17] + 6` is row 17, column 6, counted
        // from 0.
        std::vector<std::size_t> starts{0};
        for (std::size_t at = 0; at < unfair.size(); ++at)
            if (unfair[at] == '\n') starts.push_back(at + 1);
        // Each edit swaps one character for another, so the length and the offsets stay right for
        // the second.
        unfair[starts[17] + 6] = '.';
        unfair[starts[10] + 14] = 'M';
        return unfair;
    };
}

HouseCheck::Options withoutGames() {
    HouseCheck::Options options;
    options.assetsDir = engine::SceneCatalog::defaultAssetsDir();
    options.games = 0;
    // One patrol seed is enough to fail the spoiled house: HouseCheckTest makes the same two edits
    // and expects patrol seed 1 to report the boy seen at the spawn.
    options.patrolSeeds = {1};
    return options;
}

TEST(HouseAcceptance, aSeedWhoseHouseFailsIsDrawnAgainWithTheNext) {
    std::vector<std::string> told;
    HouseAcceptance::Settled settled;
    const engine::Refusal refusal = HouseAcceptance::settle(
        5, HouseAcceptance::kTries, fairFrom(7), withoutGames(),
        [&told](std::uint32_t seed, const HouseCheck::Verdict& verdict) {
            // Called for the accepted seed too, so the list ends with "7 fair".
            told.push_back(std::to_string(seed) + (verdict.fair() ? " fair" : " unfair"));
        },
        settled);

    ASSERT_FALSE(refusal) << refusal.reason();
    EXPECT_EQ(settled.seed, 7u);
    EXPECT_EQ(settled.drawing.name, "house-seed-7.txt");
    EXPECT_EQ(told, (std::vector<std::string>{"5 unfair", "6 unfair", "7 fair"}));
}

TEST(HouseAcceptance, givesUpAfterItsTriesSayingWhichSeeds) {
    HouseAcceptance::Settled settled;
    const engine::Refusal refusal =
        HouseAcceptance::settle(5, 3, fairFrom(100), withoutGames(), {}, settled);

    ASSERT_TRUE(refusal);
    // Three tries from seed 5 cover 5, 6 and 7, all below the first fair seed, 100.
    EXPECT_EQ(refusal.reason(), "no fair house in seeds 5 to 7 (3 tried)");
}

// What a run asking for a seed's house prints before it plays; the seeds are
// past those of the shipped proven list, which a run takes unchecked.
std::string settledRun(std::uint32_t seed, int tries, std::uint32_t& settled, int& status) {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* err = open_memstream(&text, &size);
    app::HouseTool::Args args;
    args.seed = seed;
    args.tries = tries;
    args.games = 0;
    // Seeds below 1002 draw the spoiled house, so a run from 1000 passes over two seeds, while one
    // from 900 with 3 tries ends at 902 without a fair one.
    status = app::HouseTool(engine::SceneCatalog::defaultAssetsDir(), stdout, err, fairFrom(1002))
                 .settle(args, settled);
    // The stream must be closed before `text` and `size` are read, as only a flush or close brings
    // them up to date. The buffer is then the caller's to free.
    std::fclose(err);
    std::string printed(text, size);
    std::free(text);
    return printed;
}

TEST(HouseAcceptance, aRunSaysWhichSeedItSettledOnAndWhichItPassedOver) {
    std::uint32_t settled = 0;
    // A value neither outcome gives, so a status left unset fails the test.
    int status = -1;
    const std::string printed = settledRun(1000, 10, settled, status);

    EXPECT_EQ(status, 0);
    EXPECT_EQ(settled, 1002u);
    EXPECT_NE(printed.find("house: playing seed 1002 (seeds 1000 to 1001 were not fair)\n"),
              std::string::npos)
        << printed;
}

TEST(HouseAcceptance, aProvenSeedIsTakenAsItIs) {
    std::uint32_t settled = 0;
    int status = -1;
    // Seed 5 is proven; the generator would draw an unfair house for it.
    const std::string printed = settledRun(5, 1, settled, status);

    EXPECT_EQ(status, 0);
    EXPECT_EQ(settled, 5u);
    // No seed was passed over, so nothing is printed.
    EXPECT_EQ(printed, "");
}

TEST(HouseAcceptance, aRunWithNoFairSeedWithinItsTriesSaysSoAndPlaysNothing) {
    std::uint32_t settled = 0;
    int status = -1;
    const std::string printed = settledRun(900, 3, settled, status);

    EXPECT_EQ(status, 2);
    EXPECT_NE(
        printed.find("sneakout: --house-seed 900: no fair house in seeds 900 to 902 (3 tried)\n"),
        std::string::npos)
        << printed;
}

} // namespace
