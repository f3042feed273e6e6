/*
 * Times one small step of work for each of many objects in three ways: a plain virtual call, an
 * engine frame that updates a component, and the resuming of a sequence that waits frame by frame.
 * Each benchmark makes its objects before its timed loop and counts one item per object per pass,
 * so the three can be set side by side. The plain loop is the baseline to which main ties the
 * other two by name.
 */
#include "engine/Engine.h"
#include "engine/object/Component.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/object/SequenceScheduler.h"
#include "support/RatioReporter.h"
#include "support/StartScene.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// Outside the anonymous namespace, so the compiler cannot see every type
// that derives from the base and turn the baseline into direct calls.
namespace baseline {
struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void update() = 0;
};
struct PlainTicker : PlainBase {
    int ticks = 0;
    void update() override;
};
void PlainTicker::update() {
    ++ticks;
}
} // namespace baseline

namespace {

using baseline::PlainBase;
using baseline::PlainTicker;

// N in the environment sets the count; text that does not start with a number gives 0, and then no
// objects are made.
int kObjects = std::getenv("N") ? std::atoi(std::getenv("N")) : 10000;

class Ticker : public engine::Component {
public:
    int ticks = 0;

protected:
    void update() override { ++ticks; }
};

void plainVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> items;
    for (int i = 0; i < kObjects; ++i)
        items.push_back(std::make_unique<PlainTicker>());
    for (auto _ : state)
        for (auto& item : items)
            item->update();
    state.SetItemsProcessed(state.iterations() * kObjects);
}

void engineFrame(benchmark::State& state) {
    engine::Engine engine;
    engine.scenes().add("Bench", [](engine::Scene& scene) {
        for (int i = 0; i < kObjects; ++i)
            scene.createObject("Ticker" + std::to_string(i)).addComponent<Ticker>();
        return engine::Refusal::none();
    });
    startScene(engine, "Bench");
    for (auto _ : state)
        engine.frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kObjects);
}

class Waiter : public engine::Component {
public:
    // Never finishes by itself: each resume goes once round the loop and stops at the next wait.
    engine::Sequence everyFrame() {
        for (;;)
            co_await nextFrame();
    }
};

void sequenceResume(benchmark::State& state) {
    engine::Engine engine;
    std::vector<Waiter*> waiters;
    engine.scenes().add("Bench", [&](engine::Scene& scene) {
        for (int i = 0; i < kObjects; ++i)
            waiters.push_back(&scene.createObject("W" + std::to_string(i)).addComponent<Waiter>());
        return engine::Refusal::none();
    });
    startScene(engine, "Bench");
    for (Waiter* waiter : waiters)
        waiter->startSequence(waiter->everyFrame());
    engine::Time& time = engine.time();
    for (auto _ : state) {
        // Only the clock and the sequences are stepped, not engine.frame, so the rest of a frame
        // stays out of the figure.
        time.beginFrame(1.0f / 60.0f);
        engine.sequences().resume();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}

} // namespace

BENCHMARK(plainVirtualLoop);
BENCHMARK(engineFrame);
BENCHMARK(sequenceResume);

int main(int argc, char** argv) {
    // If a plain pass takes 20 microseconds, an engine frame may take 40 and a pass of resumes 60.
    return runWithRatios(
        argc, argv,
        {{"engineFrame", "plainVirtualLoop", 2.0}, {"sequenceResume", "plainVirtualLoop", 3.0}});
}
