#include "engine/Engine.h"
#include "engine/content/FloorPlan.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "support/RatioReporter.h"
#include "support/StartScene.h"

#include <btBulletCollisionCommon.h>
#include <memory>
#include <string>
#include <vector>

// The largest floor plan a start takes: walls and floor in turn, 316 cells a
// side, every wall cell a box of its own and every floor cell a room with its
// lamp (49,929 boxes and 49,928 lamps, under the limit of 50,000 boxes).

namespace {

constexpr int kSide = 316;

std::string checkerboard() {
    std::string text;
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column)
            text += (row + column) % 2 ? '#' : '.';
        text += '\n';
    }
    return text;
}

// The same boxes put into a plain Bullet collision world and taken out again.
void bareWorldOfTheBoxes(benchmark::State& state) {
    for (auto _ : state) {
        btDefaultCollisionConfiguration configuration;
        btCollisionDispatcher dispatcher(&configuration);
        btDbvtBroadphase broadphase;
        btCollisionWorld world(&dispatcher, &broadphase, &configuration);
        btBoxShape cell(btVector3(0.5f, 1.3f, 0.5f));
        std::vector<std::unique_ptr<btCollisionObject>> boxes;
        for (int row = 0; row < kSide; ++row)
            for (int column = 0; column < kSide; ++column) {
                if ((row + column) % 2 == 0) continue;
                auto box = std::make_unique<btCollisionObject>();
                box->setCollisionShape(&cell);
                box->getWorldTransform().setOrigin(btVector3(static_cast<float>(column) + 0.5f,
                                                             1.3f, static_cast<float>(row) + 0.5f));
                // Static boxes never pair with each other, as in the engine's world.
                world.addCollisionObject(box.get(), btBroadphaseProxy::StaticFilter,
                                         btBroadphaseProxy::AllFilter ^
                                             btBroadphaseProxy::StaticFilter);
                boxes.push_back(std::move(box));
            }
        world.updateAabbs();
        for (auto& box : boxes)
            world.removeCollisionObject(box.get());
    }
}

// The plan read, built into a scene, started and left.
void startOfTheLargestPlan(benchmark::State& state) {
    const std::string text = checkerboard();
    for (auto _ : state) {
        engine::Engine engine;
        engine.scenes().add("Plan", [&text](engine::Scene& scene) {
            engine::FloorPlan::Options options;
            options.map = "checkerboard.txt";
            engine::FloorPlan plan;
            if (engine::Refusal refusal = plan.parse(text, options.map, options)) return refusal;
            plan.build(scene, options);
            return engine::Refusal::none();
        });
        startScene(engine, "Plan");
        engine.frame(1.0f / 60.0f);
    }
}

} // namespace

BENCHMARK(bareWorldOfTheBoxes)->Unit(benchmark::kMillisecond);
BENCHMARK(startOfTheLargestPlan)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runWithRatios(argc, argv, {{"startOfTheLargestPlan", "bareWorldOfTheBoxes", 1.5}});
}
