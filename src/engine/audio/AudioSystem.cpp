#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/audio/ThreadedDevice.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Duration.h"

#include <algorithm>

namespace engine {

AudioSystem::AudioSystem() = default;

// The sources are gone by now (the scenes go first), so no voice is left to end.
AudioSystem::~AudioSystem() = default;

void AudioSystem::open(Output output) {
    if (output == Output::Silent) {
        setDevice(nullptr);
        return;
    }
    std::string why;
    std::unique_ptr<AudioDevice> device = ThreadedDevice::open(
        [](std::string& reason) -> std::unique_ptr<AudioDevice> {
            return OpenAlDevice::open(reason);
        },
        why);
    if (!device) Log::warning("audio: {}; the game plays silently", why);
    setDevice(std::move(device));
}

void AudioSystem::setDevice(std::unique_ptr<AudioDevice> device) {
    for (AudioSource* source : sources_)
        source->releaseVoices();
    for (PointSound& sound : pointSounds_)
        stopVoice(sound.voice);
    device_ = std::move(device);
    listened_ = {};
    if (!device_) return;
    for (const auto& [name, clip] : clips_)
        device_->load(clip);
}

const AudioClip& AudioSystem::addClip(std::string name, float length, std::filesystem::path file) {
    // Negative and NaN lengths would leave a clip playing forever.
    const float seconds = length > 0.0f ? length : 0.0f;
    auto [entry, added] = clips_.try_emplace(name, AudioClip{name, seconds, file});
    if (!added) {
        entry->second.length = seconds;
        entry->second.file = std::move(file);
    }
    return entry->second;
}

const AudioClip* AudioSystem::findClip(std::string_view name) const {
    const auto entry = clips_.find(name);
    return entry == clips_.end() ? nullptr : &entry->second;
}

void AudioSystem::playClipAtPoint(const AudioClip& clip, const Vec3& position, float volume,
                                  Attenuation attenuation) {
    pointSounds_.push_back({&clip, position, volume, clip.length, attenuation, {}});
}

float AudioSystem::distanceGain(const Vec3& position, const Attenuation& attenuation) const {
    return attenuation.gainAt(glm::length(position - listenerPosition_));
}

void AudioSystem::advance(float unscaledDelta) {
    for (AudioSource* source : sources_)
        source->advance(unscaledDelta);
    for (PointSound& sound : pointSounds_)
        sound.remaining -= unscaledDelta;
    std::erase_if(pointSounds_, [this](PointSound& sound) {
        if (!durationElapsed(0.0f, sound.remaining)) return false;
        stopVoice(sound.voice);
        return true;
    });
    if (!device_) return;
    placeListener();
    const AudioSource::Hearing hearing{listenerPosition_, musicVolume_, effectsVolume_};
    for (AudioSource* source : sources_)
        if (source->sounding()) source->syncVoices(*device_, hearing, unscaledDelta);
    syncPointSounds(unscaledDelta);
    device_->endFrame();
}

void AudioSystem::placeListener() {
    if (!listeners_.empty()) {
        const SceneObject& ear = listeners_.front()->object();
        listenerPosition_ = ear.position();
        listenerRotation_ = ear.rotation();
    }
    const Listened now{listenerPosition_, listenerRotation_, listenerVolume_};
    if (now == listened_) return;
    listened_ = now;
    device_->setListener(now.position, now.rotation, now.gain);
}

void AudioSystem::syncPointSounds(float unscaledDelta) {
    for (PointSound& sound : pointSounds_) {
        const float gain = sound.volume * distanceGain(sound.position, sound.attenuation);
        // The clock already counts this frame: a voice new in it starts from the top.
        device_->send(sound.voice, {sound.clip, gain, false, true, sound.position},
                      sound.clip->length - sound.remaining - unscaledDelta, listenerPosition_);
    }
}

void AudioSystem::stopVoice(AudioDevice::Sent& voice) {
    if (voice.id && device_) device_->stop(voice.id);
    voice = {};
}

void AudioSystem::attach(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
        sources_.push_back(&source);
}

void AudioSystem::detach(AudioSource& source) {
    source.releaseVoices();
    std::erase(sources_, &source);
}

void AudioSystem::attachListener(AudioListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
        listeners_.push_back(&listener);
}

void AudioSystem::detachListener(AudioListener& listener) {
    std::erase(listeners_, &listener);
}

} // namespace engine
