#include "app/AllComponents.h"
#include "engine/Engine.h"
#include "engine/content/SceneCatalog.h"
#include "engine/content/SceneFile.h"
#include "engine/math/Euler.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Input.h"
#include "game/doors/Door.h"
#include "kit/HidingPlace.h"
#include "kit/PlayerController.h"
#include "support/ShippedGame.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::SceneObject;
using engine::Vec3;

// The shipped house as a run plays it: the title first, then GamePlay, with the
// player placed at the spawn and released.
class ShippedHouse : public ::testing::Test {
protected:
    void SetUp() override {
        // Stored before the scene is entered, so that the run begins with it in place.
        shipped.storeReturningPlayer();
        shipped.enter("GamePlay", 3);
        player = find("Player").getComponent<kit::PlayerController>();
        // A fatal failure in SetUp makes the test body be skipped, so a player who is still locked
        // shows up here and not as a string of failed walks.
        ASSERT_FALSE(player->locked);
    }
    SceneObject& find(const std::string& path) { return shipped.find(path); }
    void walk(engine::Vec2 axes, double seconds) {
        world.engine().input().setMove(axes);
        world.advance(seconds);
        world.engine().input().setMove({0.0f, 0.0f});
    }
    void interact() {
        world.engine().input().press("Interact");
        world.frames(1);
        world.engine().input().release("Interact");
        world.frames(1);
    }
    Vec3 playerAt() { return find("Player").position(); }

    TestWorld world;
    // Has to stay below `world`, since members are built in the order of their declaration and
    // this one is handed the world.
    ShippedGame shipped{world};
    kit::PlayerController* player = nullptr;
};

TEST_F(ShippedHouse, spawnAndMotherStandOnTheirMarksOfTheMap) {
    EXPECT_LT(glm::distance(find("SpawnPoint").position(), find("House/Marks/Spawn").position()),
              1e-4f);
    EXPECT_LT(glm::distance(playerAt(), find("House/Marks/Spawn").position()), 1e-4f);
    // She stands on the navigation mesh and has set off on her rounds.
    EXPECT_LT(glm::distance(find("Mother").position(), find("House/Marks/MotherStart").position()),
              0.1f);
}

// Not at a door at arm's length: down the hall, at the front door at its far end.
TEST_F(ShippedHouse, theBoyStartsFacingDownTheHallTowardsTheFrontDoor) {
    const Vec3 ahead = find("Player").forward();
    const Vec3 toFrontDoor = find("House/Doors/FrontDoor").position() - playerAt();
    EXPECT_GT(glm::dot(ahead, glm::normalize(Vec3(toFrontDoor.x, 0.0f, toFrontDoor.z))), 0.99f);
}

TEST_F(ShippedHouse, hasWayPointsOnTheNavMeshABedAndAChest) {
    // Asked first, because without a mesh the way points below would fail too and the log names
    // the cause.
    EXPECT_FALSE(world.log.contains("navigation mesh could not be built"));
    const auto& wayPoints = find("House/WayPoints").children();
    EXPECT_GE(wayPoints.size(), 8u);
    // A way point need not lie exactly on the mesh, but the mesh must have a point within 0.5 of
    // it. The path in the message tells which one is off.
    for (const SceneObject* point : wayPoints)
        EXPECT_TRUE(world.engine().navMesh().nearestPoint(point->position(), 0.5f))
            << point->path();
    EXPECT_EQ(find("House/Furniture/Bed1/Hide").getComponent<kit::HidingPlace>()->kind,
              kit::HidingPlace::kBed);
    EXPECT_EQ(find("House/Furniture/Chest1/Hide").getComponent<kit::HidingPlace>()->kind,
              kit::HidingPlace::kChest);
}

TEST_F(ShippedHouse, theClosedKitchenDoorStopsThePlayerAndOpenedHeWalksThroughUpToTheTable) {
    const float doorZ = find("House/Doors/Door3").position().z;
    world.engine().input().addLook({90.0f, 0.0f});
    walk({0, 1}, 2.0);
    EXPECT_LT(playerAt().z, doorZ - 0.3f) << "the door's panel stops him";
    interact();
    world.advance(1.0);
    walk({0, 1}, 2.0);
    EXPECT_GT(playerAt().z, doorZ + 0.5f) << "past the hall's north wall";
    EXPECT_NEAR(playerAt().z, 13.0f - 0.3f, 0.05f) << "the kitchen table stops him";
}

TEST_F(ShippedHouse, theHallsWestWallStopsThePlayerBesideTheFrontDoor) {
    walk({0, 1}, 6.0);
    EXPECT_NEAR(playerAt().x, 1.0f + 0.3f, 0.05f);
    EXPECT_NEAR(playerAt().z, 9.5f, 0.05f);
}

TEST_F(ShippedHouse, thePlayerHidesUnderTheBedAndComesOutAgain) {
    player->object().setPosition(find("House/Furniture/Bed1/Hide/StandPoint").position());
    world.frames(2);
    // Read after the frames and not taken from StandPoint, so that coming out is measured against
    // the place where he really stood when he pressed.
    const Vec3 before = playerAt();
    interact();
    EXPECT_EQ(player->hidingPlace.get(),
              find("House/Furniture/Bed1/Hide").getComponent<kit::HidingPlace>());
    EXPECT_LT(glm::distance(playerAt(), find("House/Furniture/Bed1/Hide/Under").position()), 1e-4f);
    interact();
    EXPECT_FALSE(player->hidingPlace);
    EXPECT_LT(glm::distance(playerAt(), before), 1e-4f);
}

// In the bedroom, inside the bed's zone, looking at the open door from
// three quarters of a metre: Use closes the door and leaves him standing.
TEST_F(ShippedHouse, useAimedAtTheOpenBedroomDoorClosesItInsteadOfHidingUnderTheBed) {
    auto& door = *find("House/Doors/Door5/Leaf").getComponent<game::Door>();
    const Vec3 hall{4.5f, 0.0f, 9.5f};
    const bool sideAInTheHall =
        glm::distance(find("House/Doors/Door5/Leaf/SideA").position(), hall) <
        glm::distance(find("House/Doors/Door5/Leaf/SideB").position(), hall);
    door.InteractDoor(sideAInTheHall ? 0 : 1);
    world.advance(1.2);
    ASSERT_NE(door.state, game::Door::kClosed);
    const float wallFace = find("House/Doors/Door5").position().z - 0.5f;
    player->object().setPosition({4.5f, 0.0f, wallFace - 0.75f});
    player->object().setRotation(engine::fromEulerDegrees({0.0f, 0.0f, 0.0f}));
    world.frames(3);
    interact();
    EXPECT_FALSE(player->hidingPlace);
    world.advance(1.2);
    EXPECT_EQ(door.state, game::Door::kClosed);
}

// The ceiling spans the drawing, wider by a column; the pieces of what breaks
// take its place once it breaks.
bool standsApartFromTheMarks(const SceneObject& object) {
    for (const char* apart :
         {"House/Ceiling", "House/Throwables/VasePieces/", "House/Throwables/PlatePieces/"})
        if (object.path().starts_with(apart)) return true;
    return false;
}

// Everything that stands in the house stands on a mark of its drawing: drawn
// one cell further east, the house takes all of it along, and what stands
// nowhere (the house's root, its groups, the panels) stays where it was.
TEST(ShippedHouseDrawing, drawnOneCellEastEverythingInTheHouseMovesAlong) {
    TestWorld world;
    app::registerAllComponents();
    const std::filesystem::path assets = engine::SceneCatalog::defaultAssetsDir();
    ASSERT_EQ(engine::SceneCatalog::install(world.engine(), assets).reason(), "");
    const std::filesystem::path moved = world.dataDir() / "moved";
    std::filesystem::create_directories(moved / "scenes");
    std::filesystem::create_directories(moved / "maps");
    std::filesystem::copy_file(assets / "scenes" / "GamePlay.json",
                               moved / "scenes" / "GamePlay.json");
    std::ifstream drawing(assets / "maps" / "house.txt");
    std::ofstream shifted(moved / "maps" / "house.txt");
    for (std::string row; std::getline(drawing, row);)
        shifted << ' ' << row << '\n';
    shifted.close();

    engine::Scene before(world.engine(), "GamePlay", 0);
    engine::Scene after(world.engine(), "GamePlay", 0);
    ASSERT_EQ(engine::SceneFile::build(assets / "scenes" / "GamePlay.json", before).reason(), "");
    ASSERT_EQ(engine::SceneFile::build(moved / "scenes" / "GamePlay.json", after).reason(), "");
    ASSERT_EQ(before.objects().size(), after.objects().size());
    for (std::size_t i = 0; i < before.objects().size(); ++i) {
        const SceneObject& shipped = *before.objects()[i];
        if (standsApartFromTheMarks(shipped)) continue;
        const Vec3 at = shipped.position();
        const Vec3 expected = at == Vec3(0.0f) ? at : at + Vec3(1.0f, 0.0f, 0.0f);
        EXPECT_LT(glm::distance(after.objects()[i]->position(), expected), 1e-4f) << shipped.path();
    }
}

} // namespace
