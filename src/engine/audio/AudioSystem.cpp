#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/JsonFile.h"
#include "engine/time/Duration.h"

#include <algorithm>
#include <cfloat>
#include <fmt/format.h>

namespace engine {

namespace {

bool isLength(const JsonFile::Json& value) {
    if (!value.is_number()) return false;
    const double seconds = value.get<double>();
    return seconds >= 0.0 && seconds <= FLT_MAX;
}

} // namespace

const AudioClip& AudioSystem::addClip(std::string name, float length) {
    // Negative and NaN lengths would leave a clip playing forever.
    const float seconds = length > 0.0f ? length : 0.0f;
    auto [entry, added] = clips_.try_emplace(name, AudioClip{name, seconds});
    if (!added) entry->second.length = seconds;
    return entry->second;
}

const AudioClip* AudioSystem::findClip(std::string_view name) const {
    const auto entry = clips_.find(name);
    return entry == clips_.end() ? nullptr : &entry->second;
}

Refusal AudioSystem::loadClips(const std::filesystem::path& file) {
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
        addClip(clip, length.get<float>());
    return Refusal::none();
}

void AudioSystem::playClipAtPoint(const AudioClip& clip, const Vec3& position, float volume) {
    pointSounds_.push_back({&clip, position, volume, clip.length});
}

void AudioSystem::advance(float unscaledDelta) {
    for (AudioSource* source : sources_)
        source->advance(unscaledDelta);
    for (PointSound& sound : pointSounds_)
        sound.remaining -= unscaledDelta;
    std::erase_if(pointSounds_,
                  [](const PointSound& sound) { return durationElapsed(0.0f, sound.remaining); });
}

void AudioSystem::attach(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
        sources_.push_back(&source);
}

void AudioSystem::detach(AudioSource& source) {
    std::erase(sources_, &source);
}

} // namespace engine
