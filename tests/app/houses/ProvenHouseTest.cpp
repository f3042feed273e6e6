#include "app/TempFolder.h"
#include "app/houses/HouseCheck.h"
#include "app/houses/HouseDrawing.h"
#include "engine/content/SceneCatalog.h"
#include "game/houses/HousePlan.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

using app::HouseCheck;

// Seeds that `make houses` proved with the whole check. A house saved as text
// and loaded again must be the same house: drawn, walked and played the same
// way. Its batch is two games a skill, enough to see it play to its ends; the
// share of wins of forty is the proof's, too long for the suite.
class ProvenHouse : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(ProvenHouse, passesItsChecksAgainWhenLoadedFromItsSavedText) {
    const std::uint32_t seed = GetParam();
    const std::string drawn = game::HousePlan::generate(seed);
    const TempFolder folder;
    engine::MapSource::Drawing saved;
    const auto refusal = app::HouseDrawing::read(folder.write("house-seed.txt", drawn), saved);
    ASSERT_FALSE(refusal) << refusal.reason();
    ASSERT_EQ(saved.text, drawn);

    HouseCheck::Options options;
    options.assetsDir = engine::SceneCatalog::defaultAssetsDir();
    options.program = SNEAKOUT_BINARY;
    options.games = 2;
    options.jobs = 2;
    options.batches = {{0.8f, 0.0, 1.0}, {0.2f, 0.0, 1.0}};
    const HouseCheck::Verdict verdict = HouseCheck::check(saved, options);

    std::string failures;
    for (const std::string& failure : verdict.failures)
        failures += failure + "\n";
    EXPECT_TRUE(verdict.fair()) << failures;
    for (const HouseCheck::Reach& reach : verdict.reach)
        EXPECT_TRUE(reach.reached) << reach.target;
    ASSERT_EQ(verdict.games.size(), 4u);
    for (const app::HouseGame& game : verdict.games)
        EXPECT_TRUE(game.ended) << game.seed;
}

INSTANTIATE_TEST_SUITE_P(HouseCheck, ProvenHouse, ::testing::Values(5u, 6u, 8u),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                             return "seed" + std::to_string(info.param);
                         });

} // namespace
