/*
 * Starts small scenes of box colliders and asks the engine's navigation mesh for the nearest
 * walkable point. The surface component builds the mesh while the world starts, from solid boxes
 * on the layers it is told to use, and the mesh can be queried while that surface is active.
 * Further tests compare mesh addresses across worlds to show when a mesh is shared, and feed the
 * builder scenes it has to turn down, matching the logged reason word for word.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

using engine::Scene;
using engine::SceneObject;
using engine::Vec3;

namespace {

void addBox(Scene& scene, const std::string& name, const Vec3& centre, const Vec3& size,
            SceneObject* parent = nullptr) {
    SceneObject& object = scene.createObject(name, parent);
    object.setPosition(centre);
    object.addComponent<engine::BoxCollider>().size = size;
}

// A 10 m floor with its top at y = 0, a 2 m wall along z = 0 from x = -5 to
// x = 2, and a 2.2 m wardrobe in one corner.
void buildRoom(Scene& s) {
    SceneObject& house = s.createObject("House");
    addBox(s, "Floor", {0, -0.1f, 0}, {10, 0.2f, 10}, &house);
    addBox(s, "Wall", {-1.5f, 1, 0}, {7, 2, 0.2f}, &house);
    addBox(s, "Wardrobe", {-3.5f, 1.1f, -3.5f}, {2, 2.2f, 2}, &house);
    // The surface sits on the parent of all the boxes, so hiding the house takes the mesh away
    // together with what it was built from.
    house.addComponent<engine::NavMeshSurface>();
}

struct PointCase {
    const char* name;
    Vec3 point;
    // How far from the point the mesh may be. The wall's face is at z = 0.1 and the agent's radius
    // adds 0.3, so from the middle of the wall the mesh is 0.4 m away and a reach of 0.3 finds
    // nothing.
    float reach;
    // Empty where nothing may be found. At the floor's edge the expected point lies one radius
    // inside: 5 - 0.3 = 4.7.
    std::optional<Vec3> expected; // within a cell
};

class NearestPoint : public ::testing::TestWithParam<PointCase> {};

TEST_P(NearestPoint, findsTheMeshWithinReachOrNothing) {
    TestWorld world;
    world.start(buildRoom);
    const auto found = world.engine().navMesh().nearestPoint(GetParam().point, GetParam().reach);
    ASSERT_EQ(found.has_value(), GetParam().expected.has_value());
    if (found) {
        // The mesh follows a grid of 0.1 m cells, so a point may be off by about one cell; 0.12 m
        // allows that and little more.
        EXPECT_LT(glm::distance(*found, *GetParam().expected), 0.12f);
    }
}

// Walls keep the agent radius (0.3 m) clear around them.
INSTANTIATE_TEST_SUITE_P(
    Room, NearestPoint,
    ::testing::Values(PointCase{"onTheFloor", {2, 0, -2}, 0.5f, Vec3(2, 0, -2)},
                      PointCase{"aboveTheFloor", {2, 0.8f, -2}, 1.0f, Vec3(2, 0, -2)},
                      PointCase{"tooFarAbove", {2, 1.5f, -2}, 1.0f, std::nullopt},
                      PointCase{"insideTheWall", {-2, 0, 0}, 0.3f, std::nullopt},
                      PointCase{"besideTheWall", {-2, 0, 0.05f}, 1.0f, Vec3(-2, 0, 0.4f)},
                      PointCase{"insideTheWardrobe", {-3.5f, 0, -3.5f}, 0.5f, std::nullopt},
                      PointCase{"offTheFloor", {7, 0, 0}, 1.0f, std::nullopt},
                      PointCase{"justOffTheEdge", {5.2f, 0, 2}, 1.0f, Vec3(4.7f, 0, 2)}),
    CaseName());

// The door is left out by its layer and the crate by its Rigidbody. Both stand on the floor, so if
// either were built in, the mesh would have a hole there.
TEST(NavMesh, leavesOutMovingThingsAndTheLayersItIsToldTo) {
    TestWorld world;
    world.start([](Scene& s) {
        SceneObject& floor = s.createObject("Floor");
        floor.setPosition({0, -0.1f, 0});
        floor.addComponent<engine::BoxCollider>().size = {10, 0.2f, 10};
        addBox(s, "Door", {-2, 1, 0}, {1, 2, 1});
        s.find("Door")->setLayer(9);
        addBox(s, "Crate", {2, 1, 0}, {1, 2, 1});
        s.find("Crate")->addComponent<engine::Rigidbody>();
        // All layers except 9, the one the door was put on.
        floor.addComponent<engine::NavMeshSurface>().layerMask = ~(1 << 9);
    });
    const engine::NavMesh& mesh = world.engine().navMesh();
    // Asks at the middle of each box's footprint. A box built into the mesh would clear half its
    // width plus the radius, 0.5 + 0.3 = 0.8 m, far beyond the reach of 0.1 m.
    EXPECT_TRUE(mesh.nearestPoint({-2, 0, 0}, 0.1f));
    EXPECT_TRUE(mesh.nearestPoint({2, 0, 0}, 0.1f));
}

// No frame runs between the switch and the query, so the mesh has to go and come back at once with
// the house's active state.
TEST(NavMesh, isGoneWithItsSurface) {
    TestWorld world;
    world.start(buildRoom);
    world.scene().find("House")->setActive(false);
    EXPECT_FALSE(world.engine().navMesh().nearestPoint({2, 0, -2}, 0.5f));
    world.scene().find("House")->setActive(true);
    EXPECT_TRUE(world.engine().navMesh().nearestPoint({2, 0, -2}, 0.5f));
}

// Returns the address the surface holds, so callers can tell a shared mesh from an equal one.
const engine::DetourMesh* houseMesh(TestWorld& world) {
    return world.scene().find("House")->getComponent<engine::NavMeshSurface>()->mesh();
}

// A level that loads again (the house after each punishment) finds the mesh
// of its first load; any other box or setting is another mesh.
TEST(NavMesh, isBuiltOnceForTheSameBoxesAndSettings) {
    // All four worlds live until the end of the test, so a different address means a different
    // mesh and a freed one cannot be mistaken for it.
    TestWorld first;
    first.start(buildRoom);
    TestWorld again;
    again.start(buildRoom);
    EXPECT_EQ(houseMesh(again), houseMesh(first));

    TestWorld movedWardrobe;
    movedWardrobe.start([](Scene& s) {
        buildRoom(s);
        // A move of 1 cm is far less than a 0.1 m cell, yet it has to count as another set of
        // boxes.
        s.find("House/Wardrobe")->setPosition({-3.5f, 1.1f, -3.49f});
    });
    TestWorld widerAgent;
    widerAgent.start([](Scene& s) {
        buildRoom(s);
        // Same boxes, but a radius of 0.4 m instead of 0.3 m: the settings are part of what
        // identifies a mesh.
        s.find("House")->getComponent<engine::NavMeshSurface>()->settings.agentRadius = 0.4f;
    });
    EXPECT_NE(houseMesh(movedWardrobe), houseMesh(first));
    EXPECT_NE(houseMesh(widerAgent), houseMesh(first));
    EXPECT_NE(houseMesh(widerAgent), houseMesh(movedWardrobe));
    EXPECT_TRUE(widerAgent.engine().navMesh().nearestPoint({2, 0, -2}, 0.5f));
}

struct FailedBuild {
    const char* name;
    std::function<void(Scene&)> build;
    // The text after the fixed prefix. The prefix names the object too, so each case has to call
    // its surface object "Surface".
    const char* reason;
};

class NavMeshBuildFailure : public ::testing::TestWithParam<FailedBuild> {};

TEST_P(NavMeshBuildFailure, isLoggedAsAnErrorNamingTheScene) {
    TestWorld world;
    world.start(GetParam().build);
    const std::string line =
        std::string("Test: Surface: the navigation mesh could not be built: ") + GetParam().reason;
    // On a miss the last logged line is printed, which is usually the reason that was given
    // instead.
    EXPECT_TRUE(world.log.contains(line))
        << (world.log.lines().empty() ? std::string("nothing logged")
                                      : world.log.lines().back().text);
    // A build that failed leaves no mesh behind, not even a partial one near the origin.
    EXPECT_FALSE(world.engine().navMesh().nearestPoint({0, 0, 0}, 5.0f));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NavMeshBuildFailure,
    ::testing::Values(
        FailedBuild{
            "noGeometry",
            [](Scene& s) { s.createObject("Surface").addComponent<engine::NavMeshSurface>(); },
            "there are no solid box colliders to walk on"},
        FailedBuild{
            "zeroCellSize",
            [](Scene& s) {
                // The floor is a good one, so the cell size alone is at fault.
                addBox(s, "Floor", {0, 0, 0}, {10, 0.2f, 10});
                s.createObject("Surface").addComponent<engine::NavMeshSurface>().settings.cellSize =
                    0.0f;
            },
            "cellSize: expected 0.01 to 1, got 0"},
        FailedBuild{
            "floorNarrowerThanOneCell",
            [](Scene& s) {
                // A mat 0.4 m wide on 1 m cells comes to no whole cell in either direction.
                addBox(s, "Mat", {0, 0, 0}, {0.4f, 0.2f, 0.4f});
                s.createObject("Surface").addComponent<engine::NavMeshSurface>().settings.cellSize =
                    1.0f;
            },
            "a grid of 0 by 0 cells holds nothing; lower cellSize"},
        FailedBuild{"boxFarBeyondAnyLevel",
                    [](Scene& s) {
                        addBox(s, "Floor", {0, 0, 0}, {10, 0.2f, 10});
                        // Near the top of the float range. Divided by 0.1 m cells it gives 3e39,
                        // which a float cannot hold, so the count in the message has to come from
                        // wider arithmetic. The 100 is the floor's 10 m depth.
                        addBox(s, "Far", {3e38f, 0, 0}, {1, 1, 1});
                        s.createObject("Surface").addComponent<engine::NavMeshSurface>();
                    },
                    "a grid of 3e+39 by 100 cells is too fine; raise cellSize"},
        FailedBuild{"boxFarAboveAnyLevel",
                    [](Scene& s) {
                        addBox(s, "Floor", {0, 0, 0}, {10, 0.2f, 10});
                        // The same for height: 3e38 m over cells 0.02 m high is 1.5e40.
                        addBox(s, "High", {0, 3e38f, 0}, {1, 1, 1});
                        s.createObject("Surface").addComponent<engine::NavMeshSurface>();
                    },
                    "the boxes stand 1.5e+40 cells high; raise cellHeight or lower them"},
        FailedBuild{"floorNarrowerThanTheAgent",
                    [](Scene& s) {
                        // The beam is 0.4 m wide, or 4 cells, so the grid is accepted. The agent
                        // needs 0.3 m clear from both edges, 0.6 m in all, and nothing remains.
                        addBox(s, "Beam", {0, 0, 0}, {10, 0.2f, 0.4f});
                        s.createObject("Surface").addComponent<engine::NavMeshSurface>();
                    },
                    "nothing is walkable for an agent of this radius and height"},
        FailedBuild{
            "gridTooFine",
            [](Scene& s) {
                // 0.01 is the smallest cell size the settings allow, so the grid is what gets
                // refused: 1000 / 0.01 = 100000 cells a side.
                addBox(s, "Floor", {0, 0, 0}, {1000, 0.2f, 1000});
                s.createObject("Surface").addComponent<engine::NavMeshSurface>().settings.cellSize =
                    0.01f;
            },
            "a grid of 100000 by 100000 cells is too fine; raise cellSize"}),
    CaseName());

} // namespace
