#pragma once

#include <string>
#include <vector>

namespace engine {

// The fullscreen modes of the display the game shows on, as "WIDTHxHEIGHT",
// largest first; told by the window, empty with none (headless, tests).
struct DisplayModes {
    std::vector<std::string> modes;
};

} // namespace engine
