#include "app/houses/HouseAcceptance.h"

#include "app/houses/HouseDrawing.h"
#include "engine/content/SceneCatalog.h"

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
    if (refusal) ADD_FAILURE() << refusal.reason();
    return drawing.text;
}

// Seeds from `firstFair` on draw the shipped house; those before it a house
// whose mother starts beside the spawn, facing the boy.
HouseAcceptance::Generator fairFrom(std::uint32_t firstFair) {
    return [firstFair, fair = shippedText()](std::uint32_t seed) {
        if (seed >= firstFair) return fair;
        std::string unfair = fair;
        std::vector<std::size_t> starts{0};
        for (std::size_t at = 0; at < unfair.size(); ++at)
            if (unfair[at] == '\n') starts.push_back(at + 1);
        unfair[starts[17] + 6] = '.';
        unfair[starts[10] + 14] = 'M';
        return unfair;
    };
}

HouseCheck::Options withoutGames() {
    HouseCheck::Options options;
    options.assetsDir = engine::SceneCatalog::defaultAssetsDir();
    options.games = 0;
    options.patrolSeeds = {1};
    return options;
}

TEST(HouseAcceptance, aSeedWhoseHouseFailsIsDrawnAgainWithTheNext) {
    std::vector<std::string> told;
    HouseAcceptance::Settled settled;
    const engine::Refusal refusal = HouseAcceptance::settle(
        5, HouseAcceptance::kTries, fairFrom(7), withoutGames(),
        [&told](std::uint32_t seed, const HouseCheck::Verdict& verdict) {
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
    EXPECT_EQ(refusal.reason(), "no fair house in seeds 5 to 7 (3 tried)");
}

} // namespace
