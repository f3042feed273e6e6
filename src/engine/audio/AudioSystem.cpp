#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/time/Duration.h"

#include <algorithm>

namespace engine {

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
