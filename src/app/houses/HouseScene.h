#pragma once

#include "engine/Engine.h"
#include "engine/content/MapSource.h"
#include "engine/refusal/Refusal.h"

#include <cstdint>
#include <filesystem>

namespace engine {
class Scene;
}

namespace app {

// The house scene drawn from a drawing of its own, started on an engine with
// a store in memory, for a returning player (no intro): what a check reads
// the house from, and plays a few frames of.
class HouseScene {
public:
    // The game's random numbers (her patrol among them) follow `seed`.
    HouseScene(engine::MapSource::Drawing drawing, std::filesystem::path assetsDir,
               std::uint32_t seed);

    // None once the house runs its first frame, else why it did not start.
    engine::Refusal start();
    // Plays `seconds` more of the house at the headless run's 60 frames a
    // second; `afterFrame` is told the time of each, and stops them by
    // returning false.
    template <class AfterFrame> void play(double seconds, AfterFrame afterFrame);

    engine::Engine& engine() { return engine_; }
    engine::Scene& scene();

    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr const char* kHouse = "GamePlay";

private:
    engine::MapSource::Drawing drawing_;
    std::filesystem::path assetsDir_;
    engine::Engine engine_;
    double time_ = 0.0;
};

template <class AfterFrame> void HouseScene::play(double seconds, AfterFrame afterFrame) {
    const double end = time_ + seconds;
    while (time_ < end) {
        engine_.frame(kFrame);
        time_ += kFrame;
        if (!afterFrame(time_)) return;
    }
}

} // namespace app
