#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One autoplayed game of a house and what its log told of it.
struct HouseGame {
    float skill = 0.0f;
    std::uint32_t seed = 0;

    // The game reached an end: the boy got out or it was over.
    bool ended = false;
    bool won = false;
    int catches = 0;
    // Why the game is not to be counted: it did not exit cleanly or logged
    // an error; empty for a sound game.
    std::string fault;
    // Where the mother walked in the house, sampled, and where the boy stood
    // when he was caught there.
    std::vector<engine::Vec3> motherWalk;
    std::vector<engine::Vec3> catchPlaces;

    // The traces a batch's game prints, every kTraceEvery frames.
    static std::vector<std::string> traceArguments();
    // Reads the log of a game that exited with `status`.
    void read(std::string_view log, int status);
};

} // namespace app
