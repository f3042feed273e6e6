/*
 * Checks how a JSON scene file becomes a running scene, and what is reported when it cannot. One
 * shared text is registered through the fixture, started, and inspected for its hierarchy and its
 * field values. A table of bad texts is built straight into a scene that is never started, and the
 * exact refusal is compared. The remaining tests cover the round trip of Euler angles, a missing
 * file, and a refused load while another scene runs.
 */
#include "SceneFileFixture.h"
#include "engine/math/Euler.h"
#include "support/CaseName.h"

#include <glm/gtc/epsilon.hpp>

using engine::Quat;
using engine::SceneObject;
using engine::Vec3;

namespace {

// Two orders in this text matter. Objects follow their parents, since a parent is looked up among
// earlier objects only, while House refers to Player and Peer further down, so references cannot
// be resolved until those objects exist. Peer holds Marker, Everything and Special in that order,
// which lets the tests tell a component chosen by fit from one chosen by type name.
const char* const kHouse = R"({ "objects": [
  { "name": "House", "position": [1, 0, 0], "rotation": [0, 90, 0],
    "components": [ { "type": "Everything", "count": -3, "speed": 0.25, "flag": true,
      "label": "hall", "offset": [1, 2, 3], "turn": [10, 20, 30], "tint": [0.5, 0.25, 1, 1],
      "clip": "Door", "target": "House/Rooms/Player", "peer": "Peer#Special",
      "numbers": [1, 2, 3], "targets": ["House", null, "Peer"],
      "stops": [ { "label": "a", "order": 1 }, { "label": "b" } ],
      "home": { "label": "home", "order": 7 } } ] },
  { "name": "Rooms", "parent": "House", "position": [0, 0, 2] },
  { "name": "Player", "parent": "House/Rooms", "tag": "Player", "layer": 3, "active": false,
    "components": [ { "type": "Everything", "enabled": false, "peer": "Peer" } ] },
  { "name": "Peer", "components": [ { "type": "Marker" }, { "type": "Everything", "label": "first" },
                                    { "type": "Special", "label": "special" } ] }
] })";

bool near(const Vec3& a, const Vec3& b, float tolerance = 1e-5f) {
    return glm::all(glm::epsilonEqual(a, b, tolerance));
}
bool sameRotation(const Quat& a, const Quat& b) {
    return std::abs(glm::dot(a, b)) > 0.999999f;
}

TEST_F(SceneFileTest, buildsTheHierarchyWithPosesUnderTheParents) {
    addSceneFile("House", kHouse);
    // An empty reason means the file was accepted. The assertion ends the test otherwise, because
    // the lines below read the scene this call should have started.
    ASSERT_EQ(world.engine().scenes().startNow("House").reason(), "");
    engine::Scene& scene = world.scene();

    std::vector<std::string> order;
    for (const auto& object : scene.objects())
        order.push_back(object->name());
    EXPECT_EQ(order, (std::vector<std::string>{"House", "Rooms", "Player", "Peer"}));

    SceneObject* player = scene.find("House/Rooms/Player");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->tag(), "Player");
    EXPECT_EQ(player->layer(), 3);
    EXPECT_FALSE(player->activeSelf());
    EXPECT_EQ(scene.find("Peer")->tag(), "Untagged");
    // Rooms sits 2 along z under House, whose quarter turn about y maps +z to +x: (0, 0, 2)
    // becomes (2, 0, 0), and with House at (1, 0, 0) that gives (3, 0, 0). Player has no position
    // of its own and so stands at the same point.
    EXPECT_TRUE(near(player->position(), Vec3(3, 0, 0))) << "House turns Rooms' offset to +x";
    EXPECT_TRUE(sameRotation(scene.find("House")->localRotation(),
                             glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0))));
    // The component's "enabled" is separate from the object's "active"; getComponent still finds
    // it with both false.
    EXPECT_FALSE(player->getComponent<Everything>()->enabled());
}

TEST_F(SceneFileTest, fillsEveryKindOfFieldAndResolvesReferencesFurtherDown) {
    addSceneFile("House", kHouse);
    ASSERT_EQ(world.engine().scenes().startNow("House").reason(), "");
    engine::Scene& scene = world.scene();
    const Everything& e = *scene.find("House")->getComponent<Everything>();
    SceneObject* peer = scene.find("Peer");

    EXPECT_EQ(e.count, -3);
    EXPECT_EQ(e.speed, 0.25f);
    EXPECT_TRUE(e.flag);
    EXPECT_EQ(e.label, "hall");
    EXPECT_TRUE(near(e.offset, Vec3(1, 2, 3)));
    // The expected turn is built by hand from x 10, y 20 and z 30 degrees. In a quaternion product
    // the rightmost factor acts first, so this rolls about z, then pitches about x, then yaws
    // about y; another order would give a different rotation for the same three numbers.
    const Quat yawPitchRoll = glm::angleAxis(glm::radians(20.0f), Vec3(0, 1, 0)) *
                              glm::angleAxis(glm::radians(10.0f), Vec3(1, 0, 0)) *
                              glm::angleAxis(glm::radians(30.0f), Vec3(0, 0, 1));
    EXPECT_TRUE(sameRotation(e.turn, yawPitchRoll));
    EXPECT_EQ(e.tint, engine::Color(0.5f, 0.25f, 1.0f, 1.0f));
    EXPECT_EQ(e.clip, world.engine().audio().findClip("Door"));
    EXPECT_EQ(e.target.get(), scene.find("House/Rooms/Player"));
    EXPECT_EQ(e.peer.get(), peer->getComponent<Special>()) << "path#Type picks by type name";
    EXPECT_EQ(e.numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(e.targets.size(), 3u);
    EXPECT_EQ(e.targets[0].get(), scene.find("House"));
    // A null in the list keeps its place as an empty reference, so later entries do not shift.
    EXPECT_FALSE(e.targets[1]);
    EXPECT_EQ(e.targets[2].get(), peer);
    ASSERT_EQ(e.stops.size(), 2u);
    EXPECT_EQ(e.stops[0].label, "a");
    EXPECT_EQ(e.stops[0].order, 1);
    EXPECT_EQ(e.stops[1].order, 0) << "a field the file leaves out keeps its default";
    EXPECT_EQ(e.home.label, "home");
    EXPECT_EQ(e.home.order, 7);

    const Everything& hidden = *scene.find("House/Rooms/Player")->getComponent<Everything>();
    // Marker is passed over because it is no Everything, and Special, which would fit by
    // inheritance, comes after the one labelled "first".
    EXPECT_EQ(hidden.peer->label, "first") << "a path alone takes the first component that fits";
}

TEST_F(SceneFileTest, eulerAnglesReadBackAsWritten) {
    // These triples keep x within 90 degrees either way and the others within 180. Beyond those
    // bounds the same rotation has another triple and may not read back as written: x 100, y 0, z
    // 0 equals x 80, y 180, z 180.
    for (const Vec3 degrees : {Vec3(10, 20, 30), Vec3(-45, 170, -120), Vec3(0, -90, 0)}) {
        const Vec3 back = engine::toEulerDegrees(engine::fromEulerDegrees(degrees));
        EXPECT_TRUE(near(back, degrees, 1e-3f)) << back.x << " " << back.y << " " << back.z;
    }
    // With x at 90 degrees, y and z turn about the same axis and only their combination can be
    // recovered. The expected answer puts all of it into y and leaves z at zero.
    const Vec3 straightUp = engine::toEulerDegrees(engine::fromEulerDegrees(Vec3(90, 30, 0)));
    EXPECT_TRUE(near(straightUp, Vec3(90, 30, 0), 1e-3f));
}

// `text` is the whole content of Level.json and `line` the whole message expected for it, not a
// fragment.
struct RefusedFile {
    const char* name;
    std::string text;
    std::string line;
};

// Puts Door3 two levels down so that messages must give its full path. `fields` lands after a
// comma and so must hold at least one key with its value. House carries a Marker and no
// Everything, which serves the reference cases: "House" has nothing that fits, "House#Marker"
// finds a component of the wrong type, and "House#Everything" finds none.
std::string door(const std::string& fields) {
    return R"({"objects": [{"name": "House", "components": [{"type": "Marker"}]},
      {"name": "Doors", "parent": "House"},
      {"name": "Door3", "parent": "House/Doors", "components": [{"type": "Everything", )" +
           fields + "}]}]}";
}

// A floor of `size` metres and a navigation mesh over it with `settings`.
std::string navMesh(const std::string& size, const std::string& settings) {
    // `size` is JSON text, and `settings` follows a comma, so it cannot be empty. Cell sizes
    // inside the accepted 0.01 to 1 can still be refused for the grid they produce: 1000 m at 0.01
    // m a cell makes 100000 cells a side, too fine, while 0.4 m at 1 m a cell makes 0.
    return R"({"objects": [{"name": "Floor", "components": [{"type": "BoxCollider", "size": )" +
           size + R"(}]}, {"name": "NavMesh", "components": [{"type": "NavMeshSurface", )" +
           settings + "}]}]}";
}

const std::string kNavMesh = "Level.json: NavMesh: NavMeshSurface.";

std::string box(const std::string& keys) {
    return R"({"objects": [{"name": "A", )" + keys + "}]}";
}

// List positions and record fields are added behind this prefix, as in stops[0].lable.
const std::string kDoor = "Level.json: House/Doors/Door3: Everything.";

class SceneFileRefusal : public SceneFileTest, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(SceneFileRefusal, namesTheFileTheObjectAndTheField) {
    // The comparison is exact, so a changed word or number format in a message fails here. An
    // object whose name is not accepted is called by its place, objects[0], and otherwise by its
    // path. A line break inside a name or key is expected in its escaped form, which keeps the
    // report on one line.
    EXPECT_EQ(refusal(GetParam().text), GetParam().line);
}

// Several rows go past a numeric limit: layer 32 is one above the highest, 3000000000 exceeds the
// 2147483647 of a 32-bit int, and 1e39 exceeds the largest float, about 3.4e38. In the nesting row
// the text before the brackets takes 12 columns and the outer object is the first level, so the
// hundredth bracket, at column 112, opens level 101. In the first row, column 18 is the brace
// after the trailing comma.
INSTANTIATE_TEST_SUITE_P(
    Files, SceneFileRefusal,
    ::testing::Values(
        RefusedFile{"invalid JSON", "{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}",
                    "Level.json:3:18: invalid JSON: syntax error while parsing object key - "
                    "unexpected '}'; expected string literal"},
        RefusedFile{"nested past any scene",
                    "{\"objects\": " + std::string(100, '[') + std::string(100, ']') + "}",
                    "Level.json:1:112: nested deeper than 100 levels"},
        RefusedFile{"no objects", "{}", "Level.json: no \"objects\" list"},
        RefusedFile{"unknown top key", R"({"objects": [], "objets": []})",
                    "Level.json: unknown key \"objets\""},
        RefusedFile{"no name", R"({"objects": [{"tag": "Player"}]})",
                    "Level.json: objects[0]: object without a name"},
        RefusedFile{"name not text", R"({"objects": [{"name": 4}]})",
                    "Level.json: objects[0]: name: expected a string, got 4"},
        RefusedFile{"name with slash", R"({"objects": [{"name": "a/b"}]})",
                    "Level.json: objects[0]: name \"a/b\" may not be empty or hold '/', '#' or "
                    "control characters"},
        RefusedFile{"name over two lines", R"({"objects": [{"name": "a\nb"}]})",
                    "Level.json: objects[0]: name \"a\\nb\" may not be empty or hold '/', '#' "
                    "or control characters"},
        RefusedFile{"unknown object key", box(R"("positon": [0, 0, 0])"),
                    "Level.json: A: unknown key \"positon\""},
        RefusedFile{"parent listed later", R"({"objects": [{"name": "A", "parent": "B"},
                                               {"name": "B"}]})",
                    "Level.json: A: parent \"B\" resolves to no earlier object"},
        RefusedFile{"tag not text", box(R"("tag": 5)"),
                    "Level.json: A: tag: expected a string, got 5"},
        RefusedFile{"layer too high", box(R"("layer": 32)"),
                    "Level.json: A: layer: expected 0 to 31, got 32"},
        RefusedFile{"active not bool", box(R"("active": "no")"),
                    "Level.json: A: active: expected true or false, got \"no\""},
        RefusedFile{"short position", box(R"("position": [1, 2])"),
                    "Level.json: A: position: expected [x, y, z], got [1,2]"},
        RefusedFile{"rotation with text", box(R"("rotation": [0, "90", 0])"),
                    "Level.json: A: rotation: expected [x, y, z] in degrees, got [0,\"90\",0]"},
        RefusedFile{"unknown component", box(R"("components": [{"type": "Dorr"}])"),
                    "Level.json: A: no component type \"Dorr\""},
        RefusedFile{"component without type", box(R"("components": [{"enabled": true}])"),
                    "Level.json: A: components[0]: component without a type"},
        RefusedFile{"enabled not bool", door(R"("enabled": "yes")"),
                    kDoor + "enabled: expected true or false, got \"yes\""},
        RefusedFile{"unknown field", door(R"("cont": 1)"), kDoor + "cont: no such field"},
        RefusedFile{"unknown field over two lines", door(R"("co\nt": 1)"),
                    kDoor + "co\\nt: no such field"},
        RefusedFile{"int from text", door(R"("count": "two")"),
                    kDoor + "count: expected an integer, got \"two\""},
        RefusedFile{"int with fraction", door(R"("count": 2.5)"),
                    kDoor + "count: expected an integer, got 2.5"},
        RefusedFile{"int beyond 32 bits", door(R"("count": 3000000000)"),
                    kDoor + "count: 3000000000 is out of integer range"},
        RefusedFile{"float from text", door(R"("speed": "fast")"),
                    kDoor + "speed: expected a number, got \"fast\""},
        RefusedFile{"float beyond range", door(R"("speed": 1e39)"),
                    kDoor + "speed: 1e+39 is out of float range"},
        RefusedFile{"bool from number", door(R"("flag": 1)"),
                    kDoor + "flag: expected true or false, got 1"},
        RefusedFile{"string from number", door(R"("label": 3)"),
                    kDoor + "label: expected a string, got 3"},
        RefusedFile{"colour without alpha", door(R"("tint": [1, 1, 1])"),
                    kDoor + "tint: expected [r, g, b, a], got [1,1,1]"},
        RefusedFile{"unknown clip", door(R"("clip": "Boom")"),
                    kDoor + "clip: no audio clip \"Boom\""},
        RefusedFile{"list from number", door(R"("numbers": 3)"),
                    kDoor + "numbers: expected a list, got 3"},
        RefusedFile{"list element", door(R"("numbers": [1, "x"])"),
                    kDoor + "numbers[1]: expected an integer, got \"x\""},
        RefusedFile{"record field in a list", door(R"("stops": [{"lable": "a"}])"),
                    kDoor + "stops[0].lable: no such field"},
        RefusedFile{"record from text", door(R"("home": "x")"),
                    kDoor + "home: expected an object, got \"x\""},
        RefusedFile{"unresolved reference", door(R"("target": "House/Dors")"),
                    kDoor + "target: \"House/Dors\" resolves to nothing"},
        RefusedFile{"reference to a missing component", door(R"("peer": "House#Everything")"),
                    kDoor + "peer: \"House#Everything\" resolves to nothing"},
        RefusedFile{"reference to an unknown type", door(R"("peer": "House#Evrything")"),
                    kDoor + "peer: no component type \"Evrything\""},
        RefusedFile{"reference without a fitting component", door(R"("peer": "House")"),
                    kDoor + "peer: \"House\" has no component that fits"},
        RefusedFile{"reference to another type", door(R"("peer": "House#Marker")"),
                    kDoor + "peer: \"House#Marker\" does not fit"},
        RefusedFile{"navmesh cells of a kilometre", navMesh("[30, 0.2, 20]", R"("cellSize": 1000)"),
                    kNavMesh + "cellSize: expected 0.01 to 1, got 1000"},
        RefusedFile{"navmesh cells below nothing", navMesh("[30, 0.2, 20]", R"("cellSize": -1)"),
                    kNavMesh + "cellSize: expected 0.01 to 1, got -1"},
        RefusedFile{"navmesh cells of no height", navMesh("[30, 0.2, 20]", R"("cellHeight": 0)"),
                    kNavMesh + "cellHeight: expected 0.005 to 1, got 0"},
        RefusedFile{"navmesh walker as tall as a tower",
                    navMesh("[30, 0.2, 20]", R"("agentHeight": 1e30)"),
                    kNavMesh + "agentHeight: expected 0.1 to 10, got 1e+30"},
        RefusedFile{"navmesh walls taken for floors",
                    navMesh("[30, 0.2, 20]", R"("agentMaxSlope": 90)"),
                    kNavMesh + "agentMaxSlope: expected 0 to 89, got 90"},
        RefusedFile{"navmesh floor smaller than a cell",
                    navMesh("[0.4, 0.2, 0.4]", R"("cellSize": 1)"),
                    kNavMesh + "cellSize: a grid of 0 by 0 cells holds nothing; lower cellSize"},
        RefusedFile{"collider as wide as a continent",
                    navMesh("[1e30, 0.2, 20]", R"("cellSize": 0.1)"),
                    "Level.json: Floor: BoxCollider.size: expected 0 to 10000, got [1e+30,0.2,20]"},
        RefusedFile{"navmesh over a box far above the floor",
                    R"({"objects": [{"name": "Floor", "components": [{"type": "BoxCollider",
                        "size": [30, 0.2, 20]}]}, {"name": "High", "position": [0, 1e30, 0],
                        "components": [{"type": "BoxCollider"}]}, {"name": "NavMesh",
                        "components": [{"type": "NavMeshSurface"}]}]})",
                    kNavMesh + "cellHeight: the boxes stand 5e+31 cells high; raise cellHeight "
                               "or lower them"},
        RefusedFile{"navmesh grid too fine for the floor",
                    navMesh("[1000, 0.2, 1000]", R"("cellSize": 0.01)"),
                    kNavMesh +
                        "cellSize: a grid of 100000 by 100000 cells is too fine; raise cellSize"}),
    CaseName());

TEST_F(SceneFileTest, missingFileIsRefusedWithItsPath) {
    engine::Scene scene(world.engine(), "Level", 0);
    const auto file = world.dataDir() / "Nowhere.json";
    // The message starts with the bare file name, like the other refusals, and then gives the full
    // path that was tried.
    EXPECT_EQ(engine::SceneFile::build(file, scene).reason(),
              "Nowhere.json: cannot open " + file.string());
}

TEST_F(SceneFileTest, refusedSceneKeepsTheRunningOneAndNothingOfItRuns) {
    // Early has nothing wrong with it and comes first, so a refusal at Late must also keep Early's
    // component from waking; had awake run as objects were built, the count would not be zero.
    addSceneFile("Broken", R"({"objects": [
        {"name": "Early", "components": [{"type": "Everything"}]},
        {"name": "Late", "components": [{"type": "Everything", "target": "Nobody"}]}]})");
    world.start([](engine::Scene& s) { s.createObject("Old"); });
    // The refusal comes up while the frames run, so it is looked for in the log.
    world.engine().scenes().load("Broken");
    world.frames(2);
    EXPECT_EQ(world.scene().name(), "Test");
    EXPECT_NE(world.scene().find("Old"), nullptr);
    EXPECT_TRUE(
        world.log.contains("Broken.json: Late: Everything.target: \"Nobody\" resolves to nothing"));
    // SetUp clears this static count before each test, so components woken by other tests do not
    // show up in it.
    EXPECT_EQ(Everything::awakened, 0);
}

} // namespace
