/*
 * Loads lists of house seeds and checks what ProvenHouses keeps and what it reports. Each bad case
 * writes its own text into a fresh assets folder, loads it, and expects no seeds and a reason that
 * is given only once. The last test loads the shipped list, which must hold seeds and give no
 * reason.
 */
#include "game/houses/ProvenHouses.h"

#include "engine/content/SceneCatalog.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using game::ProvenHouses;

struct ProvenFile {
    const char* name;
    // Nothing: no file at all.
    const char* text;
    // Only the start of the message is compared, so details may follow it.
    const char* why;
};

class ProvenHousesFile : public ::testing::TestWithParam<ProvenFile> {};

// A missing or bad list leaves the menu no new house, and says why once.
TEST_P(ProvenHousesFile, badOrMissingLeavesNoSeedsAndSaysWhyOnce) {
    TestWorld world;
    const auto assets = world.dataDir() / "assets";
    std::filesystem::create_directories(assets / "houses");
    // The stream is a temporary, so the text is written and closed before loadFrom opens it.
    if (GetParam().text) std::ofstream(assets / ProvenHouses::kFileName) << GetParam().text;
    ProvenHouses houses;
    houses.loadFrom(assets);
    EXPECT_TRUE(houses.seeds().empty());
    const std::string why = houses.tellWhyNone();
    EXPECT_TRUE(why.starts_with(GetParam().why)) << why;
    EXPECT_EQ(houses.tellWhyNone(), "") << "told once";
}

// Positions in the messages count from zero, so the 0 in "[3, 0]" is reported at [1]. One bad
// entry empties the whole list, the good 3 included.
INSTANTIATE_TEST_SUITE_P(
    Files, ProvenHousesFile,
    ::testing::Values(
        ProvenFile{"missing", nullptr, "proven.json: cannot open"},
        ProvenFile{"not json", "[1, 2", "proven.json:"},
        ProvenFile{"a record", R"({"seeds": [1]})",
                   R"(proven.json: expected a list of seeds, got {"seeds":[1]})"},
        ProvenFile{"empty list", "[]", "proven.json: expected a list of seeds, got []"},
        ProvenFile{"the shipped house", "[3, 0]",
                   "proven.json: [1]: expected a seed 1 to 2147483647, got 0"},
        ProvenFile{"past the last seed", "[2147483648]",
                   "proven.json: [0]: expected a seed 1 to 2147483647, got 2147483648"},
        ProvenFile{"a text", R"(["12"])",
                   R"(proven.json: [0]: expected a seed 1 to 2147483647, got "12")"},
        ProvenFile{"a fraction", "[1.5]",
                   "proven.json: [0]: expected a seed 1 to 2147483647, got 1.5"}),
    CaseName());

TEST(ProvenHouses, theShippedListHoldsSeeds) {
    TestWorld world;
    ProvenHouses houses;
    houses.loadFrom(engine::SceneCatalog::defaultAssetsDir());
    EXPECT_FALSE(houses.seeds().empty());
    EXPECT_EQ(houses.tellWhyNone(), "");
}

} // namespace
