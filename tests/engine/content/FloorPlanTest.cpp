/*
 * Builds levels from small text maps and checks what a floor plan turns them into: merged boxes,
 * doors, way points, marks and room lamps, or a one-line refusal. The fixture writes a map and a
 * scene file, starts the scene and hands back the refusal's text, which is empty when the level
 * was built. Tests then find the drawn objects by path and compare positions in metres. A cell's
 * middle lies at x = (column - 0.5) * cell size and z = (rows - row + 0.5) * cell size, counting
 * rows from 1 at the top, so the bottom row has the smallest z.
 */
#include "engine/content/FloorPlan.h"

#include "SceneFileFixture.h"
#include "engine/content/MapSource.h"
#include "engine/math/Euler.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "support/CaseName.h"

#include <glm/gtc/epsilon.hpp>

using engine::BoxCollider;
using engine::SceneObject;
using engine::Vec3;

namespace {

// Four rows, six columns; written with Windows line ends, as an editor may.
const char* const kTinyMap = "######\r\n"
                             "#S..=#\r\n"
                             "#..1.D\r\n"
                             "######\r\n";

// Each kind of piece has a layer of its own, so a piece put on another kind's layer shows up. With
// 2 m cells the tiny map covers 12 m by 8 m, and a position left in cells instead of metres fails
// the checks.
const char* const kTinyPlan = R"("floorPlan": {"map": "tiny.txt", "cellSize": 2.0,
    "wallHeight": 3.0, "floorLayer": 2, "wallLayer": 5, "furnitureLayer": 6, "ceilingLayer": 7,
    "furniture": [{"cell": "=", "name": "Table", "height": 0.8}],
    "marks": [{"cell": "S", "name": "Spawn"}]})";

// Compares each component within 1e-5, since positions pass through float arithmetic and parent
// transforms.
bool near(const Vec3& a, const Vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-5f));
}

// Scene files in a "scenes" folder with their maps beside it in "maps".
class FloorPlanTest : public SceneFileTest {
protected:
    void writeMap(const std::string& text) { write("maps/tiny.txt", text); }
    // The plan is pasted in as a member of the scene file's JSON object, so it must be a complete
    // "floorPlan" entry without a trailing comma. The result is the refusal's reason, and an empty
    // string means the scene was built.
    std::string buildLevel(const std::string& plan, const std::string& objects = "") {
        // The map must be written before the level is built, unless a map source supplies the
        // drawing.
        const auto file =
            write("scenes/Level.json", "{" + plan + R"(, "objects": [)" + objects + "]}");
        // The path is captured by value because the scene list keeps this builder after the
        // function has returned.
        world.engine().scenes().add("Level", [file](engine::Scene& scene) {
            return engine::SceneFile::build(file, scene);
        });
        return world.engine().scenes().startNow("Level").reason();
    }
    // Throws on a missing path, so the test fails with the name of the object instead of following
    // a null pointer.
    SceneObject& find(const std::string& path) {
        SceneObject* found = world.scene().find(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    // For paths known to carry a box collider: the component is dereferenced without a check.
    const BoxCollider& box(const std::string& path) {
        return *find(path).getComponent<BoxCollider>();
    }
};

TEST_F(FloorPlanTest, drawsMergedFloorWallsFurnitureAndCeilingWithCollidersOnTheirLayers) {
    writeMap(kTinyMap);
    ASSERT_EQ(buildLevel(kTinyPlan), "");
    // The floor is one slab under the whole drawing, walls included: 6 columns by 4 rows of 2 m
    // give 12 by 8.
    EXPECT_EQ(find("House/Floor").children().size(), 1u);
    EXPECT_TRUE(near(box("House/Floor/Floor1").size, Vec3(12, 0.2f, 8)));
    EXPECT_EQ(find("House/Floor/Floor1").layer(), 2);

    // The top row, the west column, the wall beside the door and the bottom row.
    EXPECT_EQ(find("House/Walls").children().size(), 4u);
    // The top row merges into one box of six cells. Its middle is x = 6, and z = (4 - 1 + 0.5) * 2
    // = 7.
    const SceneObject& north = find("House/Walls/Wall1");
    EXPECT_TRUE(near(north.position(), Vec3(6, 0, 7)));
    EXPECT_TRUE(near(box("House/Walls/Wall1").size, Vec3(12, 3, 2)));
    // The wall object stands on the floor at y = 0, so its 3 m box is raised by half its height.
    EXPECT_TRUE(near(box("House/Walls/Wall1").center, Vec3(0, 1.5f, 0)));
    EXPECT_EQ(north.layer(), 5);

    const SceneObject& table = find("House/Furniture/Table1");
    // The table is in row 2, column 5: x = 4.5 * 2 = 9 and z = 2.5 * 2 = 5.
    EXPECT_TRUE(near(table.position(), Vec3(9, 0, 5)));
    EXPECT_TRUE(near(box("House/Furniture/Table1").size, Vec3(2, 0.8f, 2)));
    EXPECT_EQ(table.layer(), 6);

    EXPECT_TRUE(near(box("House/Ceiling").size, Vec3(12, 0.2f, 8)));
    EXPECT_EQ(find("House/Ceiling").layer(), 7);
}

// What the renderer batches once: each piece in its kind's material, the wall
// over the door opening and the ceiling over the whole drawing.
TEST_F(FloorPlanTest, drawsEveryPieceAsStaticWithTheWallOverEachDoorAndACeiling) {
    writeMap(kTinyMap);
    ASSERT_EQ(buildLevel(kTinyPlan), "");
    // The material is the kind's name: a lintel is wall, while furniture takes the name the legend
    // gives it.
    for (const auto& [path, material] : {std::pair{"House/Floor/Floor1", "Floor"},
                                         {"House/Walls/Wall3", "Wall"},
                                         {"House/Furniture/Table1", "Table"},
                                         {"House/Doors/Door1/Lintel", "Wall"},
                                         {"House/Ceiling", "Ceiling"}}) {
        const auto* renderer = find(path).getComponent<engine::Renderer>();
        ASSERT_NE(renderer, nullptr) << path;
        EXPECT_EQ(renderer->material, material) << path;
        EXPECT_TRUE(renderer->isStatic) << path;
    }
    // The door panels stand 2 m high; the wall is 3 m and a cell 2 m.
    const SceneObject& lintel = find("House/Doors/Door1/Lintel");
    // The lintel fills the 1 m between the 2 m panels and the 3 m wall top, so its middle is at
    // 2.5.
    EXPECT_TRUE(near(lintel.position(), Vec3(11, 2.5f, 3)));
    EXPECT_TRUE(near(lintel.getComponent<engine::Renderer>()->size, Vec3(2, 1, 2)));
    // The ceiling slab is 0.2 m thick and rests on the walls, so its middle is at 3 + 0.1 and its
    // underside is level with the wall tops.
    EXPECT_TRUE(near(find("House/Ceiling").position(), Vec3(6, 3.1f, 4)));
    EXPECT_TRUE(
        near(find("House/Ceiling").getComponent<engine::Renderer>()->size, Vec3(12, 0.2f, 8)));
}

TEST_F(FloorPlanTest, placesWayPointsMarksAndDoorsFacingThroughTheirOpenings) {
    writeMap(kTinyMap);
    ASSERT_EQ(buildLevel(kTinyPlan), "");
    EXPECT_TRUE(near(find("House/Marks/Spawn").position(), Vec3(3, 0, 5)));
    // The digit in the cell becomes the number in the way point's name. Row 3, column 4 gives x =
    // 7, z = 3.
    EXPECT_TRUE(near(find("House/WayPoints/WP1").position(), Vec3(7, 0, 3)));
    const SceneObject& door = find("House/Doors/Door1");
    EXPECT_TRUE(near(door.position(), Vec3(11, 0, 3)));
    EXPECT_TRUE(near(door.forward(), Vec3(1, 0, 0))) << "the east wall runs along z";
    // The door's own object has no box, so the opening is not blocked by a collider there.
    EXPECT_EQ(door.getComponent<BoxCollider>(), nullptr);
}

// The lamp's parent and its component's target exist in the map alone, so the plan has to be drawn
// before the file's objects are linked. The lamp's position is local to the table: 0.8 above (9,
// 0, 5).
TEST_F(FloorPlanTest, fileObjectsSitUnderAndReferToWhatTheMapDrew) {
    writeMap(kTinyMap);
    ASSERT_EQ(buildLevel(kTinyPlan, R"({"name": "Lamp", "parent": "House/Furniture/Table1",
        "position": [0, 0.8, 0],
        "components": [{"type": "Everything", "target": "House/WayPoints/WP1"}]})"),
              "");
    const SceneObject& lamp = find("House/Furniture/Table1/Lamp");
    EXPECT_TRUE(near(lamp.position(), Vec3(9, 0.8f, 5)));
    EXPECT_EQ(lamp.getComponent<Everything>()->target.get(), &find("House/WayPoints/WP1"));
}

TEST_F(FloorPlanTest, aDrawingTheMapSourceGivesStandsInForTheFileAndNamesItsRefusals) {
    // This map on disk has no door, so finding Door1 later proves that the provider's drawing was
    // used.
    writeMap("######\n#S...#\n######\n");
    auto& maps = world.engine().services().get<engine::MapSource>();
    std::string drawing = kTinyMap;
    // The drawing is captured by reference, so changing the string below changes what the next
    // build receives. For other map names the provider returns nothing.
    maps.setProvider([&drawing](std::string_view map) -> std::optional<engine::MapSource::Drawing> {
        if (map != "tiny.txt") return std::nullopt;
        return engine::MapSource::Drawing{"tiny-seed-7.txt", drawing};
    });
    ASSERT_EQ(buildLevel(kTinyPlan), "");
    EXPECT_NE(world.scene().find("House/Doors/Door1"), nullptr)
        << "the given drawing, not the file";

    // The second build must ask the provider again, and the refusal carries the name given with
    // the drawing, not the plan's "tiny.txt".
    drawing = "#q#\n";
    EXPECT_EQ(buildLevel(kTinyPlan),
              "Level.json: floorPlan: tiny-seed-7.txt: row 1, column 2: unknown cell 'q'");
}

TEST_F(FloorPlanTest, drawnWallsAndCeilingStopRaysOnceTheSceneRuns) {
    writeMap(kTinyMap);
    ASSERT_EQ(buildLevel(kTinyPlan), "");
    world.frames(1);
    // The ray starts in the middle of the spawn cell at z = 5. The north wall is centred on z = 7
    // and 2 m deep, so its near face is at z = 6, 1 m away.
    const auto hit = world.engine().physics().raycast({3, 1, 5}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.get(), &find("House/Walls/Wall1"));
    EXPECT_NEAR(hit->distance, 1.0f, 1e-4f);
    const auto up = world.engine().physics().raycast({3, 1, 5}, {0, 1, 0});
    ASSERT_TRUE(up);
    EXPECT_EQ(up->object.get(), &find("House/Ceiling"));
    // From y = 1 to the ceiling's underside at y = 3.
    EXPECT_NEAR(up->distance, 2.0f, 1e-4f);
    EXPECT_FALSE(world.engine().physics().raycast({3, 1, 5}, {0, -1, 0}))
        << "the floor is on the layer rays pass through";
}

// One plan and map that must be refused. The expected line leaves out the prefix that the refusals
// here share, which the test adds.
struct RefusedPlan {
    const char* name;
    std::string plan;
    std::string map;
    std::string line;
};

// The smallest plan the map cases need: the default sizes, and a legend that knows just the spawn
// mark.
const std::string kPlanned =
    R"("floorPlan": {"map": "tiny.txt", "marks": [{"cell": "S", "name": "Spawn"}]})";

// Takes one or more complete legend members, without a comma at the end, because the closing brace
// follows directly.
std::string withLegend(const std::string& legend) {
    return R"("floorPlan": {"map": "tiny.txt", )" + legend + "}";
}

std::string repeated(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}
// Walls and floor in turn, `side` cells a side: every wall cell a box of its own.
std::string checkerboard(int side) {
    // Cells whose row and column add up to an odd number are walls. They touch at corners alone,
    // so no two can merge. A side of 317 has 100489 cells, 50244 of them walls; with the one floor
    // slab that makes 50245 boxes, just past the limit of 50000. A side of 316 would give 49929
    // and stay under it.
    std::string out;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column)
            out += (row + column) % 2 ? '#' : '.';
        out += '\n';
    }
    return out;
}
// The scene file's name comes first, then the plan, and after it the map's name or the option at
// fault.
const std::string kRefusal = "Level.json: floorPlan: ";

class FloorPlanRefusal : public FloorPlanTest, public ::testing::WithParamInterface<RefusedPlan> {};

TEST_P(FloorPlanRefusal, namesTheMapRowAndColumnOrTheOption) {
    // Written for each case, also for those whose fault lies in the options or that name another
    // map.
    writeMap(GetParam().map);
    const std::string line = buildLevel(GetParam().plan);
    // Whatever follows the first " /" is cut off before comparing; a line without it is compared
    // whole, because find then returns npos.
    EXPECT_EQ(line.substr(0, line.find(" /")), kRefusal + GetParam().line);
    // A refusal stays on one line even when it quotes a control character: the tab in the map is
    // spelled out as \x09.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // A refused level must not be left behind half built as the active scene.
    EXPECT_EQ(world.engine().scenes().active(), nullptr);
}

// Rows and columns in the expected lines count from 1. A repeated cell is reported where it occurs
// the second time, along with the place of the first: in "S.." over "..S" that is row 2, column 3,
// against row 1, column 1. The size cases go one past the limit, so the position named is the
// first one that does not fit, 1001. Faults in the legend are named by list index instead, counted
// from 0, as in marks[1].cell for the second mark.
INSTANTIATE_TEST_SUITE_P(
    Maps, FloorPlanRefusal,
    ::testing::Values(
        RefusedPlan{"unknown cell", kPlanned, "####\n#.q#\n",
                    "tiny.txt: row 2, column 3: unknown cell 'q'"},
        RefusedPlan{"tab", kPlanned, "#.\t#\n", "tiny.txt: row 1, column 3: unknown cell \\x09"},
        RefusedPlan{"second spawn", kPlanned, "S..\n..S\n",
                    "tiny.txt: row 2, column 3: a second 'S' (the first is at row 1, column 1)"},
        RefusedPlan{"second way point 3", kPlanned, "3.\n.3\n",
                    "tiny.txt: row 2, column 2: a second '3' (the first is at row 1, column 1)"},
        RefusedPlan{"second front door", kPlanned, "#F#F#\n",
                    "tiny.txt: row 1, column 4: a second front door"},
        RefusedPlan{"nothing drawn", kPlanned, "   \n\n", "tiny.txt: the map has no floor"},
        RefusedPlan{"missing map", R"("floorPlan": {"map": "nowhere.txt"})", "#",
                    "nowhere.txt: cannot open"},
        RefusedPlan{"path out of the maps folder",
                    R"("floorPlan": {"map": "../scenes/Level.json"})", "#",
                    "map: \"../scenes/Level.json\" is not a plain file name in the maps folder"},
        RefusedPlan{"parent folder", R"("floorPlan": {"map": ".."})", "#",
                    "map: \"..\" is not a plain file name in the maps folder"},
        RefusedPlan{"no map", R"("floorPlan": {"cellSize": 1.0})", "#", "no \"map\" named"},
        RefusedPlan{"not an object", R"("floorPlan": "tiny.txt")", "#",
                    "expected an object, got \"tiny.txt\""},
        RefusedPlan{"unknown option", R"("floorPlan": {"map": "tiny.txt", "scale": 2})", "#",
                    "scale: no such field"},
        RefusedPlan{"cell size as text", R"("floorPlan": {"map": "tiny.txt", "cellSize": "big"})",
                    "#", "cellSize: expected a number, got \"big\""},
        RefusedPlan{"zero cell size", R"("floorPlan": {"map": "tiny.txt", "cellSize": 0})", "#",
                    "cellSize: expected 0.1 to 10, got 0"},
        RefusedPlan{"millimetre cells", R"("floorPlan": {"map": "tiny.txt", "cellSize": 0.001})",
                    "#", "cellSize: expected 0.1 to 10, got 0.001"},
        RefusedPlan{"cells of a hundred metres",
                    R"("floorPlan": {"map": "tiny.txt", "cellSize": 100})", "#",
                    "cellSize: expected 0.1 to 10, got 100"},
        RefusedPlan{"too wide", kPlanned, "#\n" + std::string(1001, '.') + "\n",
                    "tiny.txt: row 2, column 1001: a map has at most 1000 columns"},
        RefusedPlan{"too tall", kPlanned, repeated(".\n", 1001),
                    "tiny.txt: row 1001, column 1: a map has at most 1000 rows"},
        RefusedPlan{"checkerboard of more boxes than a start builds", kPlanned, checkerboard(317),
                    "tiny.txt: the map makes 50245 boxes of floor, wall, furniture and doors; a "
                    "map makes at most 50000"},
        RefusedPlan{"layer out of range", R"("floorPlan": {"map": "tiny.txt", "wallLayer": 32})",
                    "#", "wallLayer: expected 0 to 31, got 32"},
        RefusedPlan{"furniture the legend does not name", kPlanned, "#.B#\n",
                    "tiny.txt: row 1, column 3: unknown cell 'B'"},
        RefusedPlan{"legend cell of two characters",
                    withLegend(R"("furniture": [{"cell": "BB", "name": "Bed"}])"), "#",
                    "furniture[0].cell: expected one character, got \"BB\""},
        RefusedPlan{"legend cell every drawing knows",
                    withLegend(R"("marks": [{"cell": "S", "name": "Spawn"},
                                            {"cell": "D", "name": "Den"}])"),
                    "#", "marks[1].cell: 'D' is a cell of every drawing"},
        RefusedPlan{"legend way point", withLegend(R"("marks": [{"cell": "7", "name": "Seven"}])"),
                    "#", "marks[0].cell: '7' is a cell of every drawing"},
        RefusedPlan{"legend cell named twice",
                    withLegend(R"("furniture": [{"cell": "B", "name": "Bed"}],
                                  "marks": [{"cell": "B", "name": "Boss"}])"),
                    "#", "marks[0].cell: 'B' is named twice"},
        RefusedPlan{"legend name with a slash",
                    withLegend(R"("furniture": [{"cell": "B", "name": "Bed/Frame"}])"), "#",
                    "furniture[0].name: \"Bed/Frame\" may not be empty or hold '/', '#' or "
                    "control characters"},
        RefusedPlan{"flat furniture",
                    withLegend(R"("furniture": [{"cell": "B", "name": "Bed", "height": 0}])"), "#",
                    "furniture[0].height: expected more than 0, got 0"},
        RefusedPlan{"root with a slash", R"("floorPlan": {"map": "tiny.txt", "root": "A/B"})", "#",
                    "root: \"A/B\" may not be empty or hold '/', '#' or control characters"},
        RefusedPlan{"way point numbered as a digit",
                    withLegend(R"("wayPoints": [{"cell": "a", "number": 7}])"), "#",
                    "wayPoints[0].number: expected 10 or more (the digits draw 0 to 9), got 7"},
        RefusedPlan{"way point number twice",
                    withLegend(R"("wayPoints": [{"cell": "a", "number": 12},
                                                {"cell": "b", "number": 12}])"),
                    "#", "wayPoints[1].number: 12 is named twice"},
        RefusedPlan{"way point cell a mark's",
                    withLegend(R"("marks": [{"cell": "S", "name": "Spawn"}],
                                  "wayPoints": [{"cell": "S", "number": 10}])"),
                    "#", "wayPoints[0].cell: 'S' is named twice"},
        RefusedPlan{"second way point 10",
                    withLegend(R"("wayPoints": [{"cell": "a", "number": 10}])"), "a.\n.a\n",
                    "tiny.txt: row 2, column 2: a second 'a' (the first is at row 1, column 1)"},
        RefusedPlan{"placing mark not drawn",
                    withLegend(R"("marks": [{"cell": "S", "name": "Spawn", "places": "Boy"}])"),
                    "#.#\n", "tiny.txt: no cell 'S' for the mark \"Spawn\", which places \"Boy\""},
        RefusedPlan{"mark placing several not drawn",
                    withLegend(R"("marks": [{"cell": "S", "name": "Spawn"},
                                            {"cell": "T", "name": "Father",
                                             "places": [{"object": "Dad"}, {"object": "Chair"},
                                                        {"object": "Remote"}]}])"),
                    "#S#\n",
                    "tiny.txt: no cell 'T' for the mark \"Father\", which places \"Dad\" and 2 "
                    "more"},
        RefusedPlan{"object placed by two marks",
                    withLegend(R"("marks": [{"cell": "S", "name": "Spawn", "places": "Boy"},
                                            {"cell": "T", "name": "Bed",
                                             "places": [{"object": "Pillow"},
                                                        {"object": "Boy"}]}])"),
                    "#ST#\n", "marks[1].places[1].object: \"Boy\" is placed twice"},
        RefusedPlan{"offset of two numbers", withLegend(R"("marks": [{"cell": "S", "name": "Spawn",
                                             "places": [{"object": "Boy", "offset": [1, 2]}]}])"),
                    "#S#\n", "marks[0].places[0].offset: expected [x, y, z], got [1,2]"},
        RefusedPlan{"places a number",
                    withLegend(R"("marks": [{"cell": "S", "name": "Spawn", "places": 3}])"),
                    "#S#\n", "marks[0].places: expected a list, got 3"}),
    CaseName());

// Past the ten digits, each way point a letter the legend numbers.
TEST_F(FloorPlanTest, wayPointsPastNineAreTheLegendsCellsUnderTheirNumbers) {
    // Without a "cellSize" a cell is 1 m, so the middle of row 2, column 2 in this three-row map
    // is (1.5, 0, 1.5).
    writeMap("#######\n#0.a.b#\n#######\n");
    ASSERT_EQ(buildLevel(withLegend(R"("wayPoints": [{"cell": "a", "number": 10},
                                                     {"cell": "b", "number": 42}])")),
              "");
    EXPECT_TRUE(near(find("House/WayPoints/WP0").position(), Vec3(1.5f, 0, 1.5f)));
    EXPECT_TRUE(near(find("House/WayPoints/WP10").position(), Vec3(3.5f, 0, 1.5f)));
    // The name comes from the legend's number, not from the order in the drawing: the third way
    // point is WP42.
    EXPECT_TRUE(near(find("House/WayPoints/WP42").position(), Vec3(5.5f, 0, 1.5f)));
    EXPECT_EQ(find("House/WayPoints").children().size(), 3u);
}

// Here "places" is the short form, a single object path. A list of objects with offsets is the
// long form.
const std::string kPlacingSpawn = R"("floorPlan": {"map": "tiny.txt", "cellSize": 2.0,
    "furniture": [{"cell": "=", "name": "Table"}],
    "marks": [{"cell": "S", "name": "Spawn", "places": "Rooms/Boy"}]})";

struct PlacedCase {
    const char* name;
    std::string objects;
    // Empty: built, with the boy on the mark.
    std::string line;
};

class MarkPlacement : public FloorPlanTest, public ::testing::WithParamInterface<PlacedCase> {};

// The build places the boy before the test looks at him. An empty expected line stands for a level
// that was built, and the position is checked in that case alone, since a refused level has no
// objects to find.
TEST_P(MarkPlacement, putsTheObjectOnItsMarkOrRefusesWhereTheyDisagree) {
    writeMap(kTinyMap);
    const std::string line = buildLevel(kPlacingSpawn, GetParam().objects);
    EXPECT_EQ(line.substr(0, line.find(" /")), GetParam().line);
    if (GetParam().line.empty()) {
        const SceneObject& boy = find("Rooms/Boy");
        EXPECT_TRUE(near(boy.position(), find("House/Marks/Spawn").position()));
        // The file turns the boy by -90 degrees about y, which takes forward from +z to -x; the
        // mark sets his position and leaves that turn alone.
        EXPECT_TRUE(near(boy.forward(), Vec3(-1, 0, 0))) << "its rotation stays the file's";
    }
}

// The spawn cell's middle is (3, 0, 5) in the world. In the first case the parent stands at (1, 0,
// 1), so the boy needs a local position of (2, 0, 4) to get there. A position in the file is
// accepted when it agrees with the mark and refused when it differs, so that map and file cannot
// contradict each other unnoticed.
INSTANTIATE_TEST_SUITE_P(
    Marks, MarkPlacement,
    ::testing::Values(
        PlacedCase{"without a position of its own",
                   R"({"name": "Rooms", "position": [1, 0, 1]},
                      {"name": "Boy", "parent": "Rooms", "rotation": [0, -90, 0]})",
                   ""},
        PlacedCase{"at the mark's own",
                   R"({"name": "Rooms"},
                      {"name": "Boy", "parent": "Rooms", "position": [3, 0, 5],
                       "rotation": [0, -90, 0]})",
                   ""},
        PlacedCase{
            "elsewhere",
            R"({"name": "Rooms"}, {"name": "Boy", "parent": "Rooms", "position": [3, 0, 3]})",
            "Level.json: Rooms/Boy: position: [3, 0, 3] is not its mark's [3, 0, 5] "
            "(tiny.txt: row 2, column 2); leave it out and the mark places it"},
        PlacedCase{"missing", R"({"name": "Rooms"})",
                   "Level.json: floorPlan: tiny.txt: row 2, column 2: the mark places "
                   "\"Rooms/Boy\", which the file does not hold"}),
    CaseName());

// Offsets are metres, not cells: the cells here are 2 m a side.
TEST_F(FloorPlanTest, aMarkPlacesEachOfItsObjectsAtItsOffsetFromTheMiddleOfItsCell) {
    // The offset is added to the cell's middle: (3, 0, 5) + (0.5, 0.9, -0.25) = (3.5, 0.9, 4.75).
    // The cup's parent stands at (1, 0, 1), so this also shows that the offset is not taken from
    // the parent.
    writeMap(kTinyMap);
    ASSERT_EQ(buildLevel(R"("floorPlan": {"map": "tiny.txt", "cellSize": 2.0,
                 "furniture": [{"cell": "=", "name": "Table"}],
                 "marks": [{"cell": "S", "name": "Spawn",
                            "places": [{"object": "Boy"},
                                       {"object": "Shelf/Cup", "offset": [0.5, 0.9, -0.25]}]}]})",
                         R"({"name": "Boy"}, {"name": "Shelf", "position": [1, 0, 1]},
                            {"name": "Cup", "parent": "Shelf"})"),
              "");
    EXPECT_TRUE(near(find("Boy").position(), Vec3(3, 0, 5)));
    EXPECT_TRUE(near(find("Shelf/Cup").position(), Vec3(3.5f, 0.9f, 4.75f)));
    EXPECT_TRUE(near(find("Shelf").position(), Vec3(1, 0, 1))) << "its parent stays the file's";
}

// Whatever the legend's order, a parent is placed before what sits under it.
TEST_F(FloorPlanTest, anObjectAndItsParentPlacedByTwoMarksEachStandOnTheirOwn) {
    // The legend lists the lid first on purpose. Placed in that order, the lid would be carried
    // along when the chest moved to (3.5, 0, 1.5) and end up at (5, 0.5, 3) instead of over its
    // own mark.
    writeMap("#####\n#S.T#\n#####\n");
    ASSERT_EQ(buildLevel(R"("floorPlan": {"map": "tiny.txt",
                 "marks": [{"cell": "S", "name": "Spawn",
                            "places": [{"object": "Chest/Lid", "offset": [0, 0.5, 0]}]},
                           {"cell": "T", "name": "Corner", "places": "Chest"}]})",
                         R"({"name": "Chest"}, {"name": "Lid", "parent": "Chest"})"),
              "");
    EXPECT_TRUE(near(find("Chest").position(), Vec3(3.5f, 0, 1.5f)));
    EXPECT_TRUE(near(find("Chest/Lid").position(), Vec3(1.5f, 0.5f, 1.5f)));
}

} // namespace

namespace {

// Two rooms a door apart, and a third a wall away: a lamp each, lighting its room's box.
TEST_F(FloorPlanTest, hangsALampInEachRoomThatLightsThatRoomAlone) {
    // The door cell separates the first two rooms. The third has no door, yet it gets a lamp, and
    // its furniture cell counts towards its size. Room1 covers columns 2 to 4 and rows 2 to 4,
    // which is 6 m by 6 m around (5, 0, 5).
    writeMap("#########\n"
             "#S..D...#\n"
             "#...#####\n"
             "#...#..=#\n"
             "#########\n");
    ASSERT_EQ(buildLevel(kTinyPlan), "");
    ASSERT_EQ(find("House/Lights").children().size(), 3u);
    struct Room {
        const char* lamp;
        Vec3 floorCentre;
        Vec3 size;
    };
    // Cells of 2 m, walls 3 m high; rows run down the page towards -z.
    for (const Room& room :
         {Room{"Room1", Vec3(5, 0, 5), Vec3(6, 3, 6)}, Room{"Room2", Vec3(13, 0, 7), Vec3(6, 3, 2)},
          Room{"Room3", Vec3(13, 0, 3), Vec3(6, 3, 2)}}) {
        const SceneObject& lamp = find(std::string("House/Lights/") + room.lamp);
        const auto& light = *lamp.getComponent<engine::Light>();
        // The lamp hangs 0.3 m below the top of the 3 m walls.
        EXPECT_TRUE(near(lamp.position(), room.floorCentre + Vec3(0, 2.7f, 0))) << room.lamp;
        // The lit box is given relative to the lamp, so its centre lies 1.2 m below the lamp,
        // halfway up the room.
        EXPECT_TRUE(near(lamp.position() + light.roomCenter, room.floorCentre + Vec3(0, 1.5f, 0)))
            << room.lamp;
        // The box is 0.1 m larger than the room, 0.05 m on each side, so the faces of the walls,
        // floor and ceiling fall inside it.
        EXPECT_TRUE(near(light.roomSize, room.size + Vec3(0.1f))) << room.lamp;
        // The range must exceed half the room's diagonal: 4.5 m for Room1, from half sizes of 3,
        // 1.5 and 3, and 3.5 m for the two narrow rooms.
        EXPECT_GT(light.range, glm::length(room.size * 0.5f)) << room.lamp;
    }
}

} // namespace
