/*
 * Builds small factor files as JSON text, loads them through DifficultyTable and checks the
 * factors read or the exact refusal given. load and loadFrom return a refusal that is true when
 * the file was turned down, so ASSERT_FALSE on them means there was none. loaded() then tells a
 * table filled from a file from one that still has its defaults. The helpers nest: level wraps
 * factors, allAt fills a level with one value, and file joins three levels.
 */
#include "game/difficulty/DifficultyFactors.h"

#include "app/TempFolder.h"
#include "engine/content/SceneCatalog.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using game::Difficulty;
using game::DifficultyFactors;
using game::DifficultyTable;

// One level's record with every factor at `value`, or as written in `text`.
std::string level(const std::string& factors) {
    return "{" + factors + "}";
}
// The value goes in as raw JSON, so a caller can write 1e39 for a number or add quotes of its own
// to get a text. A bad value then spoils all seven factors, and the refusal names seeDistance.
std::string allAt(const std::string& value) {
    return level("\"seeDistance\": " + value + ", \"enemyFOV\": " + value +
                 ", \"closeDistance\": " + value + ", \"walkSpeed\": " + value +
                 ", \"catchDistance\": " + value + ", \"lostTime\": " + value +
                 ", \"fatherSight\": " + value);
}
std::string file(const std::string& easy, const std::string& normal, const std::string& hard) {
    return "{\"Easy\": " + easy + ", \"Normal\": " + normal + ", \"Hard\": " + hard + "}";
}

TEST(DifficultyFactorsFile, readsEachLevelsFactorsFromTheFile) {
    const TempFolder folder;
    const std::string easy = level(
        "\"seeDistance\": 0.5, \"enemyFOV\": 0.6, \"closeDistance\": 0.7, \"walkSpeed\": 0.8, "
        "\"catchDistance\": 0.9, \"lostTime\": 0.25, \"fatherSight\": 0.4");
    DifficultyTable table;
    ASSERT_FALSE(table.load(folder.write("difficulty.json", file(easy, allAt("1"), allAt("1.5")))));
    EXPECT_TRUE(table.loaded());
    EXPECT_EQ(table.factors(Difficulty::Easy),
              (DifficultyFactors{0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 0.25f, 0.4f}));
    // A default DifficultyFactors equals a level with every factor at 1, which is why a table
    // without a file plays as Normal.
    EXPECT_EQ(table.factors(Difficulty::Normal), DifficultyFactors{});
    EXPECT_EQ(table.factors(Difficulty::Hard),
              (DifficultyFactors{1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f}));
}

// The shipped file loads, and Easy eases every factor while Hard hardens it.
TEST(DifficultyFactorsFile, theShippedFactorsEaseEasyAndHardenHard) {
    DifficultyTable table;
    const auto assets = engine::SceneCatalog::defaultAssetsDir();
    ASSERT_FALSE(table.loadFrom(assets));
    ASSERT_TRUE(table.loaded());
    const DifficultyFactors& easy = table.factors(Difficulty::Easy);
    const DifficultyFactors& hard = table.factors(Difficulty::Hard);
    // Pointers to members let one loop check the seven factors. A factor added to the struct must
    // be added to this list too, or it goes unchecked here. Exactly 1 passes for both levels.
    for (float DifficultyFactors::*factor :
         {&DifficultyFactors::seeDistance, &DifficultyFactors::enemyFOV,
          &DifficultyFactors::closeDistance, &DifficultyFactors::walkSpeed,
          &DifficultyFactors::catchDistance, &DifficultyFactors::lostTime,
          &DifficultyFactors::fatherSight}) {
        EXPECT_LE(easy.*factor, 1.0f);
        EXPECT_GE(hard.*factor, 1.0f);
    }
}

TEST(DifficultyFactorsFile, assetsWithoutTheFilePlayEveryLevelAsNormal) {
    const TempFolder folder;
    DifficultyTable table;
    // A missing file is no refusal: loaded() stays false and the factors are the defaults.
    EXPECT_FALSE(table.loadFrom(folder.path()));
    EXPECT_FALSE(table.loaded());
    EXPECT_EQ(table.factors(Difficulty::Hard), DifficultyFactors{});
}

struct BadFile {
    std::string name;
    std::string text;
    std::string refusal;
};

class DifficultyFactorsRefused : public ::testing::TestWithParam<BadFile> {};

// Refused with one line naming the file, the level and the factor; the table
// keeps what it had.
TEST_P(DifficultyFactorsRefused, withOneLineNamingTheFileAndTheField) {
    const TempFolder folder;
    DifficultyTable table;
    const engine::Refusal refusal = table.load(folder.write("difficulty.json", GetParam().text));
    ASSERT_TRUE(refusal);
    // The whole reason is compared, so it has to name the file without the temporary folder's
    // path.
    EXPECT_EQ(refusal.reason(), GetParam().refusal);
    EXPECT_EQ(refusal.reason().find('\n'), std::string::npos);
    EXPECT_FALSE(table.loaded());
}

// Unknown names are reported ahead of missing ones: the file with Insane lacks the three real
// levels and the level with sightRange lacks the seven real factors, yet the refusal names the
// unknown entry. 1e39 is finite as a double but above the largest float, about 3.4e38, so it is
// refused like 0 or a negative.
INSTANTIATE_TEST_SUITE_P(
    Files, DifficultyFactorsRefused,
    ::testing::Values(
        BadFile{"not a record", "[1, 2]", "difficulty.json: expected a record of difficulties"},
        BadFile{"a missing level", "{\"Easy\": " + allAt("1") + ", \"Normal\": " + allAt("1") + "}",
                "difficulty.json: Hard: missing"},
        BadFile{"an unknown level", "{\"Insane\": " + allAt("2") + "}",
                "difficulty.json: unknown difficulty Insane (Easy, Normal or Hard)"},
        BadFile{"a level not a record", file(allAt("1"), allAt("1"), "2"),
                "difficulty.json: Hard: expected a record of factors"},
        BadFile{"a missing factor", file(level("\"seeDistance\": 1"), allAt("1"), allAt("1")),
                "difficulty.json: Easy: enemyFOV: missing"},
        BadFile{"an unknown factor", file(allAt("1"), allAt("1"), level("\"sightRange\": 2")),
                "difficulty.json: Hard: unknown factor sightRange"},
        BadFile{"a zero factor", file(allAt("1"), allAt("1"), allAt("0")),
                "difficulty.json: Hard: seeDistance: expected a positive finite number, got 0"},
        BadFile{"a negative factor", file(allAt("-0.5"), allAt("1"), allAt("1")),
                "difficulty.json: Easy: seeDistance: expected a positive finite number, got -0.5"},
        BadFile{"a factor beyond a float", file(allAt("1"), allAt("1"), allAt("1e39")),
                "difficulty.json: Hard: seeDistance: expected a positive finite number, got 1e+39"},
        BadFile{
            "a text factor", file(allAt("\"big\""), allAt("1"), allAt("1")),
            "difficulty.json: Easy: seeDistance: expected a positive finite number, got \"big\""},
        BadFile{
            "a scaled normal", file(allAt("1"), allAt("1.1"), allAt("1")),
            "difficulty.json: Normal: seeDistance: expected 1 (Normal scales nothing), got 1.1"}),
    CaseName());

} // namespace
