#include "app/autoplay/AutoPlayer.h"
#include "engine/navigation/DetourMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "support/HouseFloor.h"
#include "support/RatioReporter.h"
#include "support/ShippedHouse.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

constexpr float kFrame = ShippedHouse::kFrame;
// The goal: a house frame in a thousandth of the time it stands for.
constexpr double kSpeedGoal = 1000.0;
// A house frame may cost this many frames of the libraries' work alone.
constexpr double kFloorGoal = 1.5;
// An autoplayed house frame may cost this many plain ones.
constexpr double kAutoplayGoal = 1.5;
// Every run times the same frames of the same play: the autoplay's first
// twenty seconds in the house, at its default skill.
constexpr int kAutoplayFrames = 1200;
constexpr std::uint32_t kAutoplaySeed = 1;
constexpr float kAutoplaySkill = 0.8f;
// The frames of the house whose poses the floor walks through, over and over.
constexpr int kFloorFrames = 600;

void houseFrame(benchmark::State& state) {
    ShippedHouse house;
    for (auto _ : state)
        house.frame();
    state.counters["framesPerSecond"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["timesRealTime"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
}

// The house played by the autoplay, walking, looking about, hiding and
// picking things up; the mother cannot catch it.
class AutoplayedHouse {
public:
    void frame() {
        player_->beforeFrame(time_, kFrame);
        house_.frame();
        time_ += kFrame;
    }

private:
    std::optional<app::AutoPlayer> player_;
    ShippedHouse house_{
        [this](engine::Engine& engine) { player_.emplace(engine, kAutoplaySeed, kAutoplaySkill); }};
    double time_ = 0.0;
};

void autoplayedHouseFrame(benchmark::State& state) {
    AutoplayedHouse house;
    for (auto _ : state)
        house.frame();
}

// The same frames' library work: the Bullet step, the mother's rays, her walk.
void houseFloorFrame(benchmark::State& state) {
    ShippedHouse house;
    HouseFloor floor(house, kFloorFrames);
    for (auto _ : state)
        floor.frame();
}

// A return to the house costs less than voxelising its navigation mesh: the
// mesh of the first load is taken again.
void houseReload(benchmark::State& state) {
    ShippedHouse house;
    for (auto _ : state)
        house.reload();
}

// The house's navigation mesh voxelised from its boxes, as its first load does.
void houseNavMeshBuild(benchmark::State& state) {
    ShippedHouse house;
    const auto* surface = house.find("House/NavMesh").getComponent<engine::NavMeshSurface>();
    if (!surface) ShippedHouse::fail("the house has no navigation mesh");
    for (auto _ : state) {
        engine::Refusal refusal = engine::Refusal::none();
        const auto mesh = engine::NavMeshBuilder::build(
            engine::NavMeshGeometry::collect(house.scene(), surface->layerMask), surface->settings,
            refusal);
        if (!mesh) ShippedHouse::fail(refusal.reason());
        benchmark::DoNotOptimize(mesh->polygonCount());
    }
}

// What a frame may cost to run the goal's times faster than it plays.
void realTimeBudget(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(kFrame / kSpeedGoal);
}

} // namespace

BENCHMARK(houseFrame);
BENCHMARK(houseFloorFrame);
BENCHMARK(autoplayedHouseFrame)->Iterations(kAutoplayFrames);
BENCHMARK(realTimeBudget)->UseManualTime();
BENCHMARK(houseReload)->Unit(benchmark::kMillisecond);
BENCHMARK(houseNavMeshBuild)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runWithRatios(argc, argv,
                         {{"houseFrame", "realTimeBudget/manual_time", 1.0},
                          {"houseFrame", "houseFloorFrame", kFloorGoal},
                          {"autoplayedHouseFrame/iterations:" + std::to_string(kAutoplayFrames),
                           "houseFrame", kAutoplayGoal},
                          {"houseReload", "houseNavMeshBuild", 0.75}});
}
