#pragma once

#include <filesystem>
#include <string>

namespace engine {

class AudioSystem;

// The sounds an assets folder lists in "audio/clips.json": {"name": seconds, ...}.
class ClipList {
public:
    // Fills the clip library of `audio` from `file`, a known name taking its
    // new length; "" or one line that starts with the file's name. A refused
    // file leaves the library as it was.
    static std::string load(const std::filesystem::path& file, AudioSystem& audio);
};

} // namespace engine
