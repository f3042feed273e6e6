#pragma once

#include "engine/object/Systems.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace engine {

struct EngineConfig {
    // The folder of the settings store; empty keeps the settings in memory.
    std::filesystem::path dataDir;
    std::uint32_t seed = 0;
    // The folder of the player's configuration (the options, rebound
    // controls); empty keeps it in memory.
    std::filesystem::path configDir;
};

// One running game: builds the clock, scenes, sequences, settings and the
// platform's devices, and `frame` advances everything by one frame in a
// fixed order.
class Engine : public Systems {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();

    void frame(float unscaledDelta);
    // Physics and other fixed-rate work, run once per kFixedStep of scaled time.
    void addFixedStep(std::function<void(float)> step);
    // Ends the game as quitting does: the scenes go, every sequence stops and
    // the store saves once more. Only the settings may be read afterwards; the
    // destructor does it when nobody did.
    void shutDown();

private:
    std::vector<std::function<void(float)>> fixedSteps_;
    double fixedAccumulator_ = 0.0;
    bool shutDown_ = false;
};

} // namespace engine
