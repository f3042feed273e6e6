/*
 * Owns the clip library and the sounds at a point, tracks the attached sources and listeners, and
 * turns them once a frame into one description for the output. The clocks move first, whether or
 * not there is an output, and what has finished is dropped before anything is described. Sources
 * and one-shots refer to library clips by address, which works because map entries do not move.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MixerThread.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Duration.h"

#include <algorithm>

namespace engine {

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() = default;

void AudioSystem::open(const DeviceOpener& opener) {
    if (!opener) {
        setDevice(nullptr);
        return;
    }
    // The clips load on the mixer's thread, which the device is called from alone.
    std::string why;
    // The earlier output is replaced only once this returns, and it goes even when no new one
    // could be opened.
    output_ = MixerThread::open(
        [this, opener](std::string& reason) -> std::unique_ptr<AudioDevice> {
            std::unique_ptr<AudioDevice> device = opener(reason);
            if (device) loadClips(*device);
            return device;
        },
        why);
    if (!output_) Log::warning("audio: {}; the game plays silently", why);
}

void AudioSystem::setDevice(std::unique_ptr<AudioDevice> device) {
    // The old output ends before the new device gets its clips or a mixer; passing no device stops
    // here, silent.
    output_.reset();
    if (!device) return;
    loadClips(*device);
    output_ = std::make_unique<Mixer>(std::move(device));
}

// Runs only when a device is set up, so a clip added later is not readied ahead of its first
// start.
void AudioSystem::loadClips(AudioDevice& device) const {
    for (const auto& [name, clip] : clips_)
        device.load(clip);
}

const AudioClip& AudioSystem::addClip(std::string name, float length, std::filesystem::path file) {
    // Negative and NaN lengths would leave a clip playing forever.
    const float seconds = length > 0.0f ? length : 0.0f;
    // The name and file are copied here, so the file is still whole for the move below when the
    // name is known. A known entry is changed in place, and pointers already handed out see the
    // new length.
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
    // Holds the clip by address, so it must outlive the sound. Remaining time counts down from the
    // clip's full length.
    pointSounds_.push_back({&clip, position, volume, clip.length, attenuation, newSoundId()});
}

void AudioSystem::advance(float unscaledDelta) {
    for (AudioSource* source : sources_)
        source->advance(unscaledDelta);
    for (PointSound& sound : pointSounds_)
        sound.remaining -= unscaledDelta;
    std::erase_if(pointSounds_,
                  [](const PointSound& sound) { return durationElapsed(0.0f, sound.remaining); });
    // Returning only now keeps the clocks right without an output: sounds still end on time, and
    // an output set later joins them midway.
    if (!output_) return;
    placeListener();
    // Both lists are cleared together, since each sound refers to its shots by their index in
    // shots_.
    sounds_.clear();
    shots_.clear();
    for (const AudioSource* source : sources_)
        if (source->sounding()) source->tell(sounds_, shots_, switchGain(source->category()));
    tellPointSounds();
    output_->play(
        {listenerPosition_, listenerRotation_, listenerVolume_, unscaledDelta, sounds_, shots_});
}

void AudioSystem::placeListener() {
    if (listeners_.empty()) return;
    // When the front listener detaches, the next one attached becomes the ear.
    const SceneObject& ear = listeners_.front()->object();
    listenerPosition_ = ear.position();
    listenerRotation_ = ear.rotation();
}

// A sound at a point is a spatial source of one one-shot, and no music.
void AudioSystem::tellPointSounds() {
    const float gain = switchGain(Category::Effects);
    for (const PointSound& sound : pointSounds_) {
        // The main clip is null and the one shot is the entry pushed next, so the index is taken
        // first. The volume is already in the sound, hence the shot's scale of 1. A 3-second clip
        // with 1 second remaining is told as 2 seconds in.
        sounds_.push_back({sound.id, nullptr, 0, false, true, sound.position, sound.volume * gain,
                           sound.attenuation, 0.0, static_cast<std::uint32_t>(shots_.size()), 1});
        shots_.push_back({sound.id, sound.clip, 1.0f, sound.clip->length - sound.remaining});
    }
}

void AudioSystem::attach(AudioSource& source) {
    // A source listed twice would have its clocks moved on twice a frame and play out at double
    // speed.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
        sources_.push_back(&source);
}

// Must happen before the source is gone, as advance follows these pointers every frame.
void AudioSystem::detach(AudioSource& source) {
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
