#include "engine/Engine.h"
#include "engine/object/Component.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"
#include "engine/reflection/Operations.h"
#include "support/RatioReporter.h"
#include "support/StartScene.h"

#include <string>
#include <vector>

// Outside the anonymous namespace, so the compiler cannot see every type that
// derives from the base and turn the baseline into a direct call.
namespace baseline {
struct Pressable {
    virtual ~Pressable() = default;
    virtual void press() = 0;
};
} // namespace baseline

namespace {

// "field0", "field1", ...: the names of a controller's many fields and operations.
std::vector<std::string> numbered(const char* stem, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(stem + std::to_string(i));
    return names;
}

// A controller the size of the house's: fifty fields, and a button's operation
// listed after nineteen others.
class Controller : public engine::Component, public baseline::Pressable {
public:
    int clicks = 0;
    std::vector<float> values = std::vector<float>(50);

    void BtnClick() { ++clicks; }
    void Other() {}
    void press() override;

protected:
    void describe(engine::Describer& d) override {
        static const std::vector<std::string> fields = numbered("field", 50);
        static const std::vector<std::string> operations = numbered("Operation", 19);
        for (std::size_t i = 0; i < fields.size(); ++i)
            d.field(fields[i], values[i]);
        for (const std::string& name : operations)
            d.operation(name, &Controller::Other);
        d.operation("BtnClick", &Controller::BtnClick);
    }
};

void Controller::press() {
    BtnClick();
}

// Runs `body` with a controller in a started scene.
template <class Body> void withController(Body body) {
    engine::Engine engine;
    Controller* controller = nullptr;
    engine.scenes().add("Bench", [&](engine::Scene& scene) {
        controller = &scene.createObject("Controller").addComponent<Controller>();
        return engine::Refusal::none();
    });
    startScene(engine, "Bench");
    body(*controller);
}

void directVirtualCall(benchmark::State& state) {
    withController([&](Controller& controller) {
        baseline::Pressable& button = controller;
        for (auto _ : state)
            button.press();
    });
}

void callByName(benchmark::State& state) {
    withController([&](Controller& controller) {
        for (auto _ : state)
            engine::Operations::call(controller, "BtnClick");
    });
}

// Found once, called many times: what a caller that keeps the bound operation pays.
void boundCall(benchmark::State& state) {
    withController([&](Controller& controller) {
        const engine::BoundOperation* click = engine::Operations::find(controller, "BtnClick");
        for (auto _ : state)
            click->call(controller, {});
    });
}

} // namespace

BENCHMARK(directVirtualCall);
BENCHMARK(callByName);
BENCHMARK(boundCall);

// A call by name hashes the type and the name; the call itself is two indirect jumps.
int main(int argc, char** argv) {
    return runWithRatios(
        argc, argv,
        {{"callByName", "directVirtualCall", 8.0}, {"boundCall", "directVirtualCall", 3.0}});
}
