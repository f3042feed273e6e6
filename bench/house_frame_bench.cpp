#include "app/AllComponents.h"
#include "engine/Engine.h"
#include "engine/content/SceneCatalog.h"
#include "engine/navigation/DetourMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/settings/Settings.h"
#include "kit/PlayerController.h"
#include "support/RatioReporter.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The goal: a house frame in a thousandth of the time it stands for.
constexpr double kSpeedGoal = 1000.0;

// The shipped house level with the mother, the player and everything in it,
// as a returning player sees it (no intro), past its first seconds so the
// mother is out on her rounds. She may chase the player but never catch
// him, so the house stays the running scene however long the bench runs.
class HouseLevel {
public:
    HouseLevel() : engine_(engine::EngineConfig{{}, 3}) {
        app::registerAllComponents();
        engine::Refusal refusal =
            engine::SceneCatalog::install(engine_, engine::SceneCatalog::defaultAssetsDir());
        if (!refusal) refusal = engine_.scenes().startNow("Boot");
        if (refusal) fail(refusal.reason());
        engine_.frame(kFrame);
        engine_.settings().setInt("play", 1);
        if (!engine_.scenes().load("GamePlay")) fail("GamePlay is not in the build");
        engine_.frame(kFrame);
        engine::SceneObject* player = engine_.scenes().active()->find("Player");
        if (!player || !player->getComponent<kit::PlayerController>())
            fail("the house has no player");
        player->getComponent<kit::PlayerController>()->catchable = false;
        for (int i = 0; i < 120; ++i)
            engine_.frame(kFrame);
    }
    void frame() { engine_.frame(kFrame); }
    // The house built anew and started, as after each punishment.
    void reload() {
        if (!engine_.scenes().load("GamePlay")) fail("GamePlay is not in the build");
        engine_.frame(kFrame);
    }
    // The house's navigation mesh voxelised from its boxes, as its first load does.
    void buildNavMesh() {
        engine::SceneObject* navMesh = engine_.scenes().active()->find("House/NavMesh");
        const auto* surface = navMesh ? navMesh->getComponent<engine::NavMeshSurface>() : nullptr;
        if (!surface) fail("the house has no navigation mesh");
        engine::Refusal refusal = engine::Refusal::none();
        const auto mesh = engine::NavMeshBuilder::build(
            engine::NavMeshGeometry::collect(*engine_.scenes().active(), surface->layerMask),
            surface->settings, refusal);
        if (!mesh) fail(refusal.reason());
        benchmark::DoNotOptimize(mesh->polygonCount());
    }

private:
    [[noreturn]] static void fail(const std::string& why) {
        std::fprintf(stderr, "house_frame_bench: %s\n", why.c_str());
        std::exit(1);
    }

    engine::Engine engine_;
};

void houseFrame(benchmark::State& state) {
    HouseLevel house;
    for (auto _ : state)
        house.frame();
    state.counters["framesPerSecond"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["timesRealTime"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
}

// A return to the house costs less than voxelising its navigation mesh: the
// mesh of the first load is taken again.
void houseReload(benchmark::State& state) {
    HouseLevel house;
    for (auto _ : state)
        house.reload();
}

void houseNavMeshBuild(benchmark::State& state) {
    HouseLevel house;
    for (auto _ : state)
        house.buildNavMesh();
}

// What a frame may cost to run the goal's times faster than it plays.
void realTimeBudget(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(kFrame / kSpeedGoal);
}

} // namespace

BENCHMARK(houseFrame);
BENCHMARK(realTimeBudget)->UseManualTime();
BENCHMARK(houseReload)->Unit(benchmark::kMillisecond);
BENCHMARK(houseNavMeshBuild)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runWithRatios(argc, argv,
                         {{"houseFrame", "realTimeBudget/manual_time", 1.0},
                          {"houseReload", "houseNavMeshBuild", 0.75}});
}
