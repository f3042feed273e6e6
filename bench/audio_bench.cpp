#include "app/AllComponents.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/content/SceneCatalog.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/settings/Settings.h"
#include "kit/PlayerController.h"
#include "support/RatioReporter.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSources = 32;
// The goal: 32 sources heard through OpenAL cost a house frame a tenth more at most.
constexpr double kGoal = 1.1;

// The shipped house past its first seconds, with 32 more looping sources in
// it: half standing in the rooms, half carried by the mother, so their gains
// and positions change every frame. Played silently or through OpenAL Soft
// on its null output, which mixes as a sound card would but plays nothing.
// The frame's cost is the game thread's: what it tells the mixer each frame;
// the mixer and OpenAL work on threads of their own beside it.
class LoudHouse {
public:
    explicit LoudHouse(const engine::AudioSystem::DeviceOpener& device)
        : engine_(engine::EngineConfig{{}, 3}) {
        app::registerAllComponents();
        engine::Refusal refusal =
            engine::SceneCatalog::install(engine_, engine::SceneCatalog::defaultAssetsDir());
        if (!refusal) refusal = engine_.scenes().startNow(engine_.scenes().names().front());
        if (refusal) fail(refusal.reason());
        setenv("ALSOFT_DRIVERS", "null", 1);
        engine_.audio().open(device);
        if (device && !engine_.audio().output()) fail("OpenAL Soft's null output did not open");
        engine_.frame(kFrame);
        engine_.settings().setInt("play", 1);
        if (!engine_.scenes().load("GamePlay")) fail("GamePlay is not in the build");
        engine_.frame(kFrame);
        engine::Scene& house = *engine_.scenes().active();
        engine::SceneObject* player = house.find("Player");
        engine::SceneObject* mother = house.find("Mother");
        if (!player || !mother) fail("the house has no player or no mother");
        player->getComponent<kit::PlayerController>()->catchable = false;
        addSources(house, *mother);
        for (int i = 0; i < 120; ++i)
            engine_.frame(kFrame);
    }
    void frame() { engine_.frame(kFrame); }

private:
    void addSources(engine::Scene& house, engine::SceneObject& mother) {
        const std::array<const char*, 4> clips{"FatherTelevision", "BackgroundMusic", "MomStep1",
                                               "DoorLocked"};
        for (int i = 0; i < kSources; ++i) {
            const bool carried = i % 2 == 1;
            engine::SceneObject& speaker =
                house.createObject("Speaker" + std::to_string(i), carried ? &mother : nullptr);
            speaker.setPosition({2.0f + (i % 8) * 2.5f, 1.0f, 2.0f + (i / 8) * 4.0f});
            auto& source = speaker.addComponent<engine::AudioSource>();
            source.clip = engine_.audio().findClip(clips[static_cast<std::size_t>(i) % 4]);
            if (!source.clip) fail("a clip of the bench is not in the catalog");
            source.loop = true;
            source.spatial = true;
            source.play();
        }
    }
    [[noreturn]] static void fail(const std::string& why) {
        std::fprintf(stderr, "audio_bench: %s\n", why.c_str());
        std::exit(1);
    }

    engine::Engine engine_;
};

void run(benchmark::State& state, const engine::AudioSystem::DeviceOpener& device) {
    LoudHouse house(device);
    for (auto _ : state)
        house.frame();
}

void silentHouse(benchmark::State& state) {
    run(state, nullptr);
}

void openAlHouse(benchmark::State& state) {
    run(state, engine::OpenAlDevice::open);
}

} // namespace

BENCHMARK(silentHouse);
BENCHMARK(openAlHouse);

int main(int argc, char** argv) {
    return runWithRatios(argc, argv, {{"openAlHouse", "silentHouse", kGoal}});
}
