/*
 * Stores a raw number under the Difficulty key and checks what storedDifficulty makes of it, how
 * many warnings it logs and that the number is left as it was.
 */
#include "engine/log/Log.h"
#include "game/difficulty/Difficulty.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using game::Difficulty;

struct Stored {
    std::string name;
    // Empty means the key is not set at all, which reads as Normal without a warning.
    std::optional<int> value;
    Difficulty reads;
    bool warned;
};

class StoredDifficulty : public ::testing::TestWithParam<Stored> {};

// A value out of range plays Normal with one warning and stays in the store.
TEST_P(StoredDifficulty, readsAsStoredOrAsNormal) {
    TestWorld world;
    if (GetParam().value) world.settings().setInt("Difficulty", *GetParam().value);
    EXPECT_EQ(game::storedDifficulty(world.settings()), GetParam().reads);
    // Counts warnings whatever their text, so an unrelated one fails the case as well.
    const auto warnings = std::ranges::count(world.log.lines(), engine::LogLevel::Warning,
                                             &engine::LogCapture::Line::level);
    EXPECT_EQ(warnings, GetParam().warned ? 1 : 0);
    // With nothing stored there is no number to look for in the log or the store.
    if (!GetParam().value) return;
    if (GetParam().warned)
        EXPECT_TRUE(world.log.contains("stored Difficulty is " + std::to_string(*GetParam().value) +
                                       ", not 0 (Easy), 1 (Normal) or 2 (Hard): playing Normal"));
    EXPECT_EQ(world.settings().getInt("Difficulty"), *GetParam().value) << "the store keeps it";
}

// -1 and 3 sit just outside the valid 0 to 2, one on either side, so they catch a range check that
// is off by one.
INSTANTIATE_TEST_SUITE_P(Values, StoredDifficulty,
                         ::testing::Values(Stored{"none stored", std::nullopt, Difficulty::Normal,
                                                  false},
                                           Stored{"easy", 0, Difficulty::Easy, false},
                                           Stored{"normal", 1, Difficulty::Normal, false},
                                           Stored{"hard", 2, Difficulty::Hard, false},
                                           Stored{"below", -1, Difficulty::Normal, true},
                                           Stored{"above", 3, Difficulty::Normal, true}),
                         CaseName());

} // namespace
