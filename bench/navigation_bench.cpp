/*
 * Times the building of a navigation mesh from the house plan, and the search for the mesh point
 * nearest to a given one, through the engine and straight through Detour. Both searches run over
 * the same points, each in a HouseScene built the same way, so their difference is what the
 * engine's layer adds. The build is timed by itself, from geometry made without a scene, and has
 * no ratio in main.
 */
#include "engine/Engine.h"
#include "engine/navigation/DetourMesh.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "support/HousePlan.h"
#include "support/RatioReporter.h"
#include "support/StartScene.h"

#include <random>
#include <string>
#include <vector>

namespace {

// Shared by both searches. Detour takes it as half the width of its search box on each axis, so 1
// looks from 1 below the point to 1 above it.
constexpr float kReach = 1.0f;

engine::NavMeshGeometry planGeometry() {
    engine::NavMeshGeometry geometry;
    // The geometry takes half sizes where BoxCollider takes whole ones: a box 4 wide is passed as
    // 2.
    for (const PlanBox& box : housePlan())
        geometry.boxes.push_back({box.centre, engine::kIdentity, box.size * 0.5f});
    return geometry;
}

// Points where the mother remembers the player: anywhere in the house, up to
// a metre above the floor, some in walls and furniture.
std::vector<engine::Vec3> points() {
    // The fixed seed gives every call the same points, so both searches answer the same questions.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(0.0f, 20.0f), y(0.0f, 1.0f), z(0.0f, 10.0f);
    std::vector<engine::Vec3> result;
    for (int i = 0; i < 256; ++i)
        result.push_back({x(random), y(random), z(random)});
    return result;
}

// The house as a running scene with its navigation mesh built.
class HouseScene {
public:
    HouseScene() {
        // The lambda keeps this and fills surface_ when the scene is built, so a HouseScene must
        // stay where it was made.
        engine_.scenes().add("House", [this](engine::Scene& scene) {
            for (const PlanBox& box : housePlan()) {
                engine::SceneObject& object = scene.createObject("Box");
                object.setPosition(box.centre);
                object.addComponent<engine::BoxCollider>().size = box.size;
            }
            surface_ = &scene.createObject("Surface").addComponent<engine::NavMeshSurface>();
            return engine::Refusal::none();
        });
        startScene(engine_, "House");
    }
    engine::NavMesh& navMesh() { return engine_.navMesh(); }
    // Dereferenced without a check: the surface must have its mesh by the time the constructor
    // returns.
    const engine::DetourMesh& mesh() const { return *surface_->mesh(); }

private:
    engine::Engine engine_;
    engine::NavMeshSurface* surface_ = nullptr;
};

void navMeshBuild(benchmark::State& state) {
    const engine::NavMeshGeometry geometry = planGeometry();
    const engine::NavMeshSettings settings;
    engine::Refusal refusal = engine::Refusal::none();
    int polygons = 0;
    for (auto _ : state) {
        auto mesh = engine::NavMeshBuilder::build(geometry, settings, refusal);
        // A build that gives no mesh counts as 0 polygons; a refusal is reported after the loop,
        // outside the timing.
        polygons = mesh ? mesh->polygonCount() : 0;
        benchmark::DoNotOptimize(mesh);
    }
    if (refusal) state.SkipWithError(refusal.reason().c_str());
    state.counters["polygons"] = polygons;
    state.counters["boxes"] = static_cast<double>(geometry.boxes.size());
}

void bareFindNearestPoly(benchmark::State& state) {
    HouseScene house;
    const dtNavMeshQuery& query = house.mesh().query();
    const dtQueryFilter& filter = house.mesh().filter();
    const std::vector<engine::Vec3> all = points();
    const float extents[3] = {kReach, kReach, kReach};
    for (auto _ : state) {
        for (const engine::Vec3& point : all) {
            dtPolyRef polygon = 0;
            float nearest[3];
            // The point is read as three floats in a row from &point.x, so Vec3 must keep x, y and
            // z side by side.
            query.findNearestPoly(&point.x, extents, &filter, &polygon, nearest);
            benchmark::DoNotOptimize(polygon);
            benchmark::DoNotOptimize(nearest);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(all.size()));
}

void nearestPoint(benchmark::State& state) {
    HouseScene house;
    const std::vector<engine::Vec3> all = points();
    for (auto _ : state) {
        for (const engine::Vec3& point : all) {
            auto found = house.navMesh().nearestPoint(point, kReach);
            benchmark::DoNotOptimize(found);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(all.size()));
}

} // namespace

BENCHMARK(navMeshBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(bareFindNearestPoly);
BENCHMARK(nearestPoint);

int main(int argc, char** argv) {
    return runWithRatios(argc, argv, {{"nearestPoint", "bareFindNearestPoly", 1.2}});
}
