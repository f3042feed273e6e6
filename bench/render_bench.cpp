#include "app/AllComponents.h"
#include "desktop/OffscreenView.h"
#include "engine/Engine.h"
#include "engine/content/SceneCatalog.h"
#include "engine/object/SceneManager.h"
#include "engine/settings/Settings.h"
#include "support/RatioReporter.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The goals: a few bare clears of the same frame, which the machine's load
// slows as much as it slows the frame, and a bounded number of draw calls.
constexpr double kClearsGoal = 6.0;
constexpr int kDrawCallGoal = 300;

int drawCalls = 0;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "render_bench: %s\n", why.c_str());
    std::exit(1);
}

// The house as a returning player sees it on entering, drawn offscreen at 1280x720.
class HouseView {
public:
    HouseView() : engine_(engine::EngineConfig{{}, 3}) {
        app::registerAllComponents();
        const auto assets = engine::SceneCatalog::defaultAssetsDir();
        engine::Refusal refusal = engine::SceneCatalog::install(engine_, assets);
        // The build's first scene, the title, holds what lives through the later ones.
        if (!refusal) refusal = engine_.scenes().startNow(engine_.scenes().names().front());
        if (!refusal) refusal = view_.open(1280, 720, assets);
        if (refusal) fail(refusal.reason());
        engine_.frame(kFrame);
        engine_.settings().setInt("play", 1);
        if (!engine_.scenes().load("GamePlay")) fail("GamePlay is not in the build");
        for (int i = 0; i < 30; ++i)
            engine_.frame(kFrame);
    }
    render::FrameStats draw() { return view_.render(engine_); }
    void clear() { view_.clear(); }

private:
    engine::Engine engine_;
    desktop::OffscreenView view_;
};

void houseFrame(benchmark::State& state) {
    HouseView house;
    render::FrameStats stats;
    for (auto _ : state)
        stats = house.draw();
    drawCalls = stats.drawCalls;
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
}
BENCHMARK(houseFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same framebuffer cleared, nothing drawn.
void bareClear(benchmark::State& state) {
    HouseView house;
    for (auto _ : state)
        house.clear();
}
BENCHMARK(bareClear)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    const int status =
        runWithRatios(argc, argv, {{"houseFrame/real_time", "bareClear/real_time", kClearsGoal}});
    if (drawCalls > kDrawCallGoal) {
        std::printf("houseFrame: %d draw calls (goal <= %d) MISSED\n", drawCalls, kDrawCallGoal);
        return 1;
    }
    std::printf("houseFrame: %d draw calls (goal <= %d) met\n", drawCalls, kDrawCallGoal);
    return status;
}
