#include "support/RatioReporter.h"
#include "support/ShippedHouse.h"

namespace {

constexpr float kFrame = ShippedHouse::kFrame;
// The goal: a house frame in a thousandth of the time it stands for.
constexpr double kSpeedGoal = 1000.0;

void houseFrame(benchmark::State& state) {
    ShippedHouse house;
    for (auto _ : state)
        house.frame();
    state.counters["framesPerSecond"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["timesRealTime"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
}

// What a frame may cost to run the goal's times faster than it plays.
void realTimeBudget(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(kFrame / kSpeedGoal);
}

} // namespace

BENCHMARK(houseFrame);
BENCHMARK(realTimeBudget)->UseManualTime();

int main(int argc, char** argv) {
    return runWithRatios(argc, argv, {{"houseFrame", "realTimeBudget/manual_time", 1.0}});
}
