#include "engine/content/ClipList.h"

#include "engine/audio/AudioSystem.h"
#include "engine/content/JsonFile.h"

#include <cfloat>
#include <fmt/format.h>
#include <system_error>

namespace engine {

namespace {

bool isLength(const JsonFile::Json& value) {
    if (!value.is_number()) return false;
    const double seconds = value.get<double>();
    return seconds >= 0.0 && seconds <= FLT_MAX;
}

// A clip sounds from NAME.ogg or NAME.wav beside the list, or plays silently.
std::filesystem::path soundFileOf(const std::filesystem::path& folder, const std::string& clip) {
    // A name is a file name in the folder, never a way out of it.
    if (clip.empty() || clip.front() == '.' || clip.find_first_of("/\\") != std::string::npos)
        return {};
    for (const char* extension : {".ogg", ".wav"}) {
        std::filesystem::path file = folder / (clip + extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return {};
}

} // namespace

Refusal ClipList::load(const std::filesystem::path& file, AudioSystem& audio) {
    JsonFile::Json clips;
    if (Refusal refusal = JsonFile::read(file, clips)) return refusal;
    const std::string name = file.filename().string();
    if (!clips.is_object())
        return Refusal(name + ": expected an object of clip names and their lengths in seconds");
    // The whole file or nothing: a refused file leaves the library as it was.
    for (const auto& [clip, length] : clips.items())
        if (!isLength(length))
            return Refusal(fmt::format("{}: {}: expected a length in seconds, got {}", name, clip,
                                       JsonFile::shown(length)));
    for (const auto& [clip, length] : clips.items())
        audio.addClip(clip, length.get<float>(), soundFileOf(file.parent_path(), clip));
    return Refusal::none();
}

} // namespace engine
