/*
 * Loads clip lengths from a JSON object into the audio system, in two passes: one checks each
 * length, the next adds the clips.
 */
#include "engine/scene/ClipList.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/JsonFile.h"

#include <cfloat>
#include <fmt/format.h>

namespace engine {

namespace {

bool isLength(const JsonFile::Json& value) {
    if (!value.is_number()) return false;
    const double seconds = value.get<double>();
    // Compared as a double, before `load` narrows it to float: 1e39 is a valid double but above
    // FLT_MAX, so it is refused. Zero passes.
    return seconds >= 0.0 && seconds <= FLT_MAX;
}

} // namespace

std::string ClipList::load(const std::filesystem::path& file, AudioSystem& audio) {
    JsonFile::Json clips;
    if (std::string reason = JsonFile::read(file, clips); !reason.empty()) return reason;
    const std::string name = file.filename().string();
    if (!clips.is_object())
        return name + ": expected an object of clip names and their lengths in seconds";
    // The whole file or nothing: a refused file leaves the library as it was.
    for (const auto& [clip, length] : clips.items())
        if (!isLength(length))
            return fmt::format("{}: {}: expected a length in seconds, got {}", name, clip,
                               JsonFile::shown(length));
    // An empty object gets here too, adds nothing and counts as success.
    for (const auto& [clip, length] : clips.items())
        audio.addClip(clip, length.get<float>());
    return {};
}

} // namespace engine
