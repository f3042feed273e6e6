/*
 * Checks which drawing the MapSource service returns for a map name after installHouses: a house
 * generated from the stored HouseSeed, or none. Installation happens in SetUp, before a test
 * stores its seed, so the seed has to be looked up when a map is asked for.
 */
#include "game/level/HouseInForce.h"

#include "engine/content/MapSource.h"
#include "engine/object/Systems.h"
#include "game/houses/HousePlan.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

class HouseInForce : public ::testing::Test {
protected:
    void SetUp() override { game::installHouses(world.engine(), world.dataDir()); }
    std::optional<engine::MapSource::Drawing> drawing(std::string_view map) {
        return world.engine().services().get<engine::MapSource>().drawingFor(map);
    }

    TestWorld world;
};

TEST_F(HouseInForce, theStoredSeedsHouseStandsInForTheHouseMapAlone) {
    world.settings().setInt("HouseSeed", 12);
    const auto house = drawing("house.txt");
    ASSERT_TRUE(house);
    EXPECT_EQ(house->name, "house-seed-12.txt");
    // The expected text is generated a second time, so this holds only if one seed gives the same
    // house each time.
    EXPECT_EQ(house->text, game::HousePlan::generate(12));
    EXPECT_FALSE(drawing("shed.txt"));
    EXPECT_EQ(game::houseName(12), "House 12");
}

TEST_F(HouseInForce, seedZeroOrNoneIsTheShippedHouse) {
    EXPECT_FALSE(drawing("house.txt"));
    world.settings().setInt("HouseSeed", 0);
    EXPECT_FALSE(drawing("house.txt"));
    EXPECT_EQ(game::houseName(0), "The family house");
}

TEST_F(HouseInForce, aNegativeStoredSeedPlaysTheShippedHouseWithAWarning) {
    world.settings().setInt("HouseSeed", -3);
    // Cleared here so the warning must come from the request below.
    world.log.clear();
    EXPECT_FALSE(drawing("house.txt"));
    EXPECT_TRUE(world.log.contains("HouseSeed -3 is no house's seed; the family house plays"));
}

} // namespace
