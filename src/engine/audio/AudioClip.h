#pragma once

#include <string>

namespace engine {

// A sound asset: a name and a length in seconds. Scene files name clips;
// the library of the audio system owns them for the engine's lifetime.
struct AudioClip {
    std::string name;
    float length = 0.0f;
};

} // namespace engine
