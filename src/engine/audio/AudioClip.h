#pragma once

#include <filesystem>
#include <string>

namespace engine {

// A sound asset: a name, a length in seconds and the file it sounds from
// (none for a clip known by its length alone, which plays silently). Scene
// files name clips; the library of the audio system owns them for the
// engine's lifetime.
struct AudioClip {
    std::string name;
    float length = 0.0f;
    std::filesystem::path file;
};

} // namespace engine
