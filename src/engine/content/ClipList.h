#pragma once

#include "engine/refusal/Refusal.h"

#include <filesystem>

namespace engine {

class AudioSystem;

// The sounds an assets folder lists in "audio/clips.json": {"name": seconds, ...},
// each heard from NAME.ogg (or NAME.wav) beside the list.
class ClipList {
public:
    // Fills the clip library of `audio` from `file`, a known name taking its
    // new length, or refuses the file whole with a line that starts with its
    // name; a refused file leaves the library as it was.
    static Refusal load(const std::filesystem::path& file, AudioSystem& audio);
};

} // namespace engine
