/*
 * Checks that a navigation mesh written to disk comes back byte for byte, answers queries as the
 * built one does, and is refused with a fitting reason when its bytes or its key do not match.
 * Helpers fill a scene with boxes and build a mesh and its key from them; the fixture writes and
 * reads that pair once per suite, and its tests share the result. The last two tests go through
 * the process-wide cache with a damaged file, and through the shipped scenes, whose baked meshes
 * must equal fresh builds.
 */
#include "engine/navigation/NavMeshFile.h"

#include "app/AllComponents.h"
#include "app/TempFolder.h"
#include "engine/Engine.h"
#include "engine/content/SceneCatalog.h"
#include "engine/navigation/DetourMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshKey.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/TextFile.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using engine::DetourMesh;
using engine::NavMeshFile;
using engine::NavMeshKey;
using engine::Refusal;
using engine::Scene;
using engine::Vec3;

namespace {

void addBox(Scene& scene, const std::string& name, const Vec3& centre, const Vec3& size) {
    engine::SceneObject& object = scene.createObject(name);
    object.setPosition(centre);
    object.addComponent<engine::BoxCollider>().size = size;
}

// Two rooms joined by a doorway, and a table in one of them; `floorSide`
// makes rooms no other test builds.
void addRooms(Scene& s, float floorSide = 12.0f) {
    addBox(s, "Floor", {0, -0.1f, 0}, {floorSide, 0.2f, floorSide});
    // The west wall covers x = -6 to -1 and the east wall x = 1 to 6, which leaves a doorway 2 m
    // wide around x = 0. On the 12 m floor both walls reach the edges, so the doorway is the one
    // way between the rooms.
    addBox(s, "WallWest", {-3.5f, 1, 0}, {5, 2, 0.2f});
    addBox(s, "WallEast", {3.5f, 1, 0}, {5, 2, 0.2f});
    addBox(s, "Table", {2, 0.4f, 3}, {1.5f, 0.8f, 1});
}

// The surface keeps its default layer mask and settings. The cache test relies on this: its file
// is keyed by default settings and all layers, and the surface has to arrive at the same key.
void addSurface(Scene& s) {
    s.createObject("Navigation").addComponent<engine::NavMeshSurface>();
}

struct Built {
    NavMeshKey key;
    std::unique_ptr<DetourMesh> mesh;
};

// Built here, not by a surface, so that the process keeps no mesh of these boxes.
Built build(const std::function<void(Scene&)>& fill) {
    TestWorld world;
    world.start(fill);
    const engine::NavMeshGeometry geometry =
        engine::NavMeshGeometry::collect(world.scene(), engine::kAllLayers);
    const engine::NavMeshSettings settings;
    Refusal refusal = Refusal::none();
    // Key and mesh come from the same geometry and settings, so they belong together. The result
    // owns the mesh, which outlives the world its boxes stood in.
    Built built{NavMeshKey::of(geometry, settings),
                engine::NavMeshBuilder::build(geometry, settings, refusal)};
    // A failed build throws instead of returning null, so callers use the mesh without checking
    // it.
    if (!built.mesh) throw std::runtime_error(refusal.reason());
    return built;
}

std::vector<unsigned char> bytesOf(const DetourMesh& mesh) {
    return {mesh.bytes().begin(), mesh.bytes().end()};
}

std::string fileText(const std::filesystem::path& file) {
    std::string text;
    // A Refusal tests true when something was refused, so the throw is skipped after a good read.
    if (Refusal refusal = engine::TextFile::read(file, 1u << 26, text))
        throw std::runtime_error(refusal.reason());
    return text;
}

void writeText(const std::filesystem::path& file, const std::string& text) {
    // Binary mode keeps the bytes as they are, and truncation drops what a longer earlier file
    // left behind. The temporary stream closes at the end of the statement, so the file is
    // complete when the function returns.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The rooms' mesh as built, and as read back from the file it was written to.
class WrittenMesh : public ::testing::Test {
protected:
    // Runs once for each suite built on this fixture, not once per test, since the mesh is only
    // read afterwards. Suites that inherit the fixture run their own set-up, which gives the three
    // static pointers new objects.
    static void SetUpTestSuite() {
        built = new Built(build([](Scene& s) { addRooms(s); }));
        folder = new TempFolder();
        const std::filesystem::path file = NavMeshFile::path(folder->path(), built->key);
        ASSERT_FALSE(NavMeshFile::write(file, built->key, *built->mesh));
        Refusal refusal = Refusal::none();
        // The static pointer takes ownership here, and the suite's tear-down deletes it.
        loaded = NavMeshFile::read(file, built->key, refusal).release();
        ASSERT_TRUE(loaded) << refusal.reason();
    }
    static void TearDownTestSuite() {
        delete loaded;
        delete folder;
        delete built;
    }
    static inline Built* built = nullptr;
    static inline TempFolder* folder = nullptr;
    static inline DetourMesh* loaded = nullptr;
};

TEST_F(WrittenMesh, readsBackAsTheSameTilePolygonsAndVertices) {
    EXPECT_EQ(loaded->polygonCount(), built->mesh->polygonCount());
    EXPECT_EQ(bytesOf(*loaded), bytesOf(*built->mesh));
    EXPECT_EQ(loaded->edges(), built->mesh->edges());
}

struct Query {
    const char* name;
    Vec3 from;
    Vec3 to;
};

class WrittenMeshQuery : public WrittenMesh, public ::testing::WithParamInterface<Query> {};

// Snaps both ends to the mesh, finds the corridor of polygons between them and draws it into
// points. If either end has no mesh within 1 m the walk is empty, so two meshes that both find
// nothing compare as equal.
std::vector<Vec3> walk(const DetourMesh& mesh, const Query& query) {
    const Vec3 reach{1, 1, 1};
    const auto start = mesh.nearest(query.from, reach);
    const auto goal = mesh.nearest(query.to, reach);
    if (!start || !goal) return {};
    const auto corridor = mesh.findPath(*start, *goal);
    return mesh.straightPath(start->position, goal->position, corridor, 32);
}

// Positions and paths are compared exactly, without a tolerance, because equal bytes have to give
// equal answers.
TEST_P(WrittenMeshQuery, findsTheSameNearestPointsAndPaths) {
    const Query& query = GetParam();
    const Vec3 reach{1, 1, 1};
    const auto nearestBuilt = built->mesh->nearest(query.from, reach);
    const auto nearestLoaded = loaded->nearest(query.from, reach);
    // Stops the test if just one mesh found a point, as the lines below read both results.
    ASSERT_EQ(nearestLoaded.has_value(), nearestBuilt.has_value());
    if (nearestBuilt) {
        EXPECT_EQ(nearestLoaded->polygon, nearestBuilt->polygon);
        EXPECT_EQ(nearestLoaded->position, nearestBuilt->position);
    }
    EXPECT_EQ(walk(*loaded, query), walk(*built->mesh, query));
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, WrittenMeshQuery,
    ::testing::Values(Query{"through the doorway", {-4, 0, -4}, {-4, 0, 4}},
                      Query{"round the table", {0, 0, 4}, {4, 0, 2}},
                      Query{"across the wall to the far corner", {5, 0, -5}, {-5, 0, 5}},
                      Query{"from on the table", {2, 0.8f, 3}, {-2, 0, -2}},
                      Query{"far off the floor", {40, 0, 40}, {0, 0, 0}}),
    CaseName());

struct Damage {
    const char* name;
    std::function<void(std::string&, const Built& other)> apply;
    // A fragment to look for in the refusal's text, not the whole message.
    const char* reason;
};

class DamagedNavMeshFile : public WrittenMesh, public ::testing::WithParamInterface<Damage> {};

// A file that is not the one the build wrote for these boxes is refused, never handed to Detour.
TEST_P(DamagedNavMeshFile, isRefusedWithItsReason) {
    // Built once and shared by all the damage cases. The 13 m floor makes other boxes, and so
    // another key, than the fixture's 12 m floor.
    static const Built other = build([](Scene& s) { addRooms(s, 13.0f); });
    const std::filesystem::path file = NavMeshFile::path(folder->path(), built->key);
    // The fixture's file is only read. Each case damages its own copy in memory and writes it
    // under another name, so no case sees the damage of the one before.
    const std::string intact = fileText(file);
    std::string damaged = intact;
    GetParam().apply(damaged, other);
    const std::filesystem::path copy = folder->path() / "damaged.bin";
    writeText(copy, damaged);
    Refusal refusal = Refusal::none();
    EXPECT_FALSE(NavMeshFile::read(copy, built->key, refusal));
    EXPECT_NE(refusal.reason().find(GetParam().reason), std::string::npos) << refusal.reason();
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedNavMeshFile,
    ::testing::Values(
        Damage{"a mesh byte flipped", [](std::string& b, const Built&) { b[b.size() - 9] ^= 0x10; },
               "checksum"},
        Damage{"cut short", [](std::string& b, const Built&) { b.resize(b.size() - 100); },
               "bytes where the header counts"},
        Damage{"empty", [](std::string& b, const Built&) { b.clear(); }, "shorter than its header"},
        Damage{"text", [](std::string& b, const Built&) { b = std::string(64, 'x'); },
               "not a navigation mesh file"},
        Damage{"an older format", [](std::string& b, const Built&) { b[8] = 9; },
               "another version"},
        Damage{"a box moved since", [](std::string& b, const Built&) { b[32 + 6 * 4] ^= 0x01; },
               "other boxes or settings"},
        Damage{"another scene's mesh",
               [](std::string& b, const Built& other) {
                   // The folder belongs to this lambda, so the bytes have to be read into the
                   // string before it returns.
                   TempFolder elsewhere;
                   const std::filesystem::path file = elsewhere.path() / "other.bin";
                   // If the write is refused, the bytes stay intact; the read then succeeds and
                   // the test fails, so the problem does not go unseen.
                   if (NavMeshFile::write(file, other.key, *other.mesh)) return;
                   b = fileText(file);
               },
               "other boxes or settings"}),
    CaseName());

// A stale or damaged mesh in the build's folder costs a line and a build, not the level.
TEST(NavMeshCacheFolder, buildsTheMeshAgainWhenItsFileIsRefused) {
    // The process keeps the meshes its surfaces use. A floor size shared with another test could
    // be answered from memory, and the damaged file would not be opened.
    constexpr float kFloorSide = 11.5f;
    const Built intact = build([](Scene& s) { addRooms(s, kFloorSide); });
    TempFolder folder;
    const std::filesystem::path file = NavMeshFile::path(folder.path(), intact.key);
    ASSERT_FALSE(NavMeshFile::write(file, intact.key, *intact.mesh));
    std::string bytes = fileText(file);
    // Flips one bit and leaves the length alone, so the file fails on its checksum and not on its
    // size.
    bytes[bytes.size() - 1] ^= 0x01;
    writeText(file, bytes);

    // The cache's folder has to be set before the world starts, because the surface gets its mesh
    // during the start.
    engine::NavMeshCache::readFrom(folder.path());
    TestWorld world;
    world.start([](Scene& s) {
        addRooms(s, kFloorSide);
        addSurface(s);
    });
    // The folder is a setting of the whole process, so it is taken back before the assertions, one
    // of which could end the test early.
    engine::NavMeshCache::readFrom({});
    EXPECT_TRUE(world.log.contains(file.string() + ": damaged: its checksum does not match; "
                                                   "the navigation mesh is built instead"));
    const DetourMesh* mesh =
        world.scene().find("Navigation")->getComponent<engine::NavMeshSurface>()->mesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(bytesOf(*mesh), bytesOf(*intact.mesh));
}

class BakedNavMesh : public ::testing::TestWithParam<const char*> {};

// The meshes the build writes are those the scenes' starts would build, and a start finds them.
TEST_P(BakedNavMesh, isTheMeshTheScenesStartBuilds) {
    app::registerAllComponents();
    engine::Engine engine;
    Refusal refusal =
        engine::SceneCatalog::install(engine, engine::SceneCatalog::defaultAssetsDir());
    // Starts the scene only if the catalog was installed; the single assertion below then reports
    // whichever step was refused.
    if (!refusal) refusal = engine.scenes().startNow(GetParam());
    ASSERT_FALSE(refusal) << refusal.reason();
    const Scene& scene = *engine.scenes().active();
    int surfaces = 0;
    for (const auto& object : scene.objects()) {
        const auto* surface = object->getComponent<engine::NavMeshSurface>();
        if (!surface) continue;
        ++surfaces;
        // Uses the surface's own layer mask and settings, so the key is the one for this surface
        // and not for the defaults.
        const engine::NavMeshGeometry geometry =
            engine::NavMeshGeometry::collect(scene, surface->layerMask);
        const NavMeshKey key = NavMeshKey::of(geometry, surface->settings);
        const std::unique_ptr<DetourMesh> built =
            engine::NavMeshBuilder::build(geometry, surface->settings, refusal);
        ASSERT_TRUE(built) << refusal.reason();
        // The file is looked up by key. Changed boxes or settings give another key, and the test
        // then fails until the meshes are baked again.
        const std::unique_ptr<DetourMesh> baked = NavMeshFile::read(
            NavMeshFile::path(engine::NavMeshCache::defaultFolder(), key), key, refusal);
        ASSERT_TRUE(baked) << refusal.reason();
        EXPECT_EQ(bytesOf(*baked), bytesOf(*built));
    }
    // Without this count, a scene with no surface would pass with nothing compared.
    EXPECT_EQ(surfaces, 1);
}

INSTANTIATE_TEST_SUITE_P(Shipped, BakedNavMesh, ::testing::Values("GamePlay", "PunishmentLevel"),
                         CaseName());

} // namespace
