#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/object/Component.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"
#include "support/RatioReporter.h"
#include "support/StartScene.h"

#include <cstdlib>
#include <functional>
#include <string>

namespace {

int kObjects = std::getenv("N") ? std::atoi(std::getenv("N")) : 10000;

// A component with no hooks: what an animator without events cost before
// animations had events.
class Bare : public engine::Component {};

// Sums the frame times, as any component that waits on its own does.
class Stopwatch : public engine::Component {
public:
    double elapsed = 0.0;

protected:
    void update() override { elapsed += time().deltaTime(); }
};

// Frames of a scene of `kObjects` objects, each given its component by `add`.
void frames(benchmark::State& state, const std::function<void(engine::SceneObject&)>& add) {
    engine::Engine engine;
    engine.scenes().add("Bench", [&](engine::Scene& scene) {
        for (int i = 0; i < kObjects; ++i)
            add(scene.createObject("Body" + std::to_string(i)));
        return engine::Refusal::none();
    });
    startScene(engine, "Bench");
    for (auto _ : state)
        engine.frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kObjects);
}

void bareComponents(benchmark::State& state) {
    frames(state, [](engine::SceneObject& body) { body.addComponent<Bare>(); });
}

void animatorsWithoutEvents(benchmark::State& state) {
    frames(state, [](engine::SceneObject& body) {
        body.addComponent<engine::Animator>().parameters = {{"iswalking", "bool"}};
    });
}

void stopwatches(benchmark::State& state) {
    frames(state, [](engine::SceneObject& body) { body.addComponent<Stopwatch>(); });
}

// Each clock runs all the while, its one event far beyond the run.
void animatorsPlaying(benchmark::State& state) {
    frames(state, [](engine::SceneObject& body) {
        auto& animator = body.addComponent<engine::Animator>();
        animator.events = {{1e9f, {&animator, "Rewind"}, {}}};
    });
}

} // namespace

BENCHMARK(bareComponents);
BENCHMARK(animatorsWithoutEvents);
BENCHMARK(stopwatches);
BENCHMARK(animatorsPlaying);

int main(int argc, char** argv) {
    return runWithRatios(argc, argv,
                         {{"animatorsWithoutEvents", "bareComponents", 1.2},
                          {"animatorsPlaying", "stopwatches", 2.0}});
}
