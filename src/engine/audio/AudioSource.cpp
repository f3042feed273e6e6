#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Systems.h"
#include "engine/reflection/Describer.h"
#include "engine/time/Duration.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::describe(Describer& d) {
    d.field("clip", clip);
    d.field("volume", volume);
    d.field("loop", loop);
    d.field("playOnAwake", playOnAwake);
    d.field("spatial", spatial);
    d.field("minDistance", minDistance);
    d.field("maxDistance", maxDistance);
    d.field("rolloff", rolloff);
    d.field("music", music);
    d.operation("Play", &AudioSource::play);
    d.operation("Stop", &AudioSource::stop);
}

void AudioSource::awake() {
    engine().audio().attach(*this);
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    engine().audio().detach(*this);
}

void AudioSource::play() {
    if (!clip || !isActiveAndEnabled()) return;
    playing_ = true;
    playbackTime_ = 0.0;
    ++plays_;
}

void AudioSource::stop() {
    endClip();
    releaseVoices();
    oneShots_.clear();
}

void AudioSource::endClip() {
    playing_ = false;
    playbackTime_ = 0.0;
}

void AudioSource::playOneShot(const AudioClip& shot, float volumeScale) {
    if (!isActiveAndEnabled()) return;
    oneShots_.push_back({&shot, volumeScale, 0.0, {}});
}

std::vector<const AudioClip*> AudioSource::oneShotsPlaying() const {
    std::vector<const AudioClip*> playing;
    playing.reserve(oneShots_.size());
    for (const OneShot& shot : oneShots_)
        playing.push_back(shot.clip);
    return playing;
}

void AudioSource::syncVoices(AudioDevice& device, const Hearing& hearing, float unscaledDelta) {
    const bool wanted = playing_ && clip;
    // A clip started again, or swapped while it played, is heard anew.
    if (voice_.id && (!wanted || voicePlay_ != plays_ || voice_.state.clip != clip))
        engine().audio().stopVoice(voice_);
    if (!wanted && oneShots_.empty()) return;
    // Every voice of the source sounds from one place, at one distance.
    const Heard now{spatial ? object().position() : Vec3(0.0f), spatial ? hearing.ear : Vec3(0.0f),
                    volume * (music ? hearing.musicGain : hearing.effectsGain), attenuation(),
                    spatial};
    // Heard as in the last frame, a voice sounds as the device was told then.
    const bool still = now == heard_;
    if (!still) {
        heard_ = now;
        fade_ = spatial ? now.fading.gainAt(glm::length(now.at - now.ear)) : 1.0f;
    }
    if (wanted) {
        voicePlay_ = plays_;
        if (!still || !voice_.id || voice_.state.loop != loop)
            device.send(voice_, {clip, now.loudness * fade_, loop, spatial, now.at},
                        playbackTime_ - unscaledDelta, hearing.ear);
    }
    // The clocks already count this frame: a voice new in it starts from the top.
    for (OneShot& shot : oneShots_) {
        if (still && shot.voice.id) continue;
        device.send(shot.voice,
                    {shot.clip, now.loudness * shot.volumeScale * fade_, false, spatial, now.at},
                    shot.elapsed - unscaledDelta, hearing.ear);
    }
}

void AudioSource::releaseVoices() {
    AudioSystem& audio = engine().audio();
    audio.stopVoice(voice_);
    for (OneShot& shot : oneShots_)
        audio.stopVoice(shot.voice);
}

float AudioSource::effectiveVolume() const {
    return volume * engine().audio().listenerVolume() * switchGain();
}

float AudioSource::switchGain() const {
    const AudioSystem& audio = engine().audio();
    return music ? audio.musicVolume() : audio.effectsVolume();
}

void AudioSource::advance(float unscaledDelta) {
    for (OneShot& shot : oneShots_)
        shot.elapsed += unscaledDelta;
    std::erase_if(oneShots_, [this](OneShot& shot) {
        if (!durationElapsed(shot.elapsed, shot.clip->length)) return false;
        engine().audio().stopVoice(shot.voice);
        return true;
    });
    if (!playing_) return;
    // The clip may have been taken away while it played.
    if (!clip) {
        endClip();
        return;
    }
    playbackTime_ += unscaledDelta;
    if (!durationElapsed(playbackTime_, clip->length)) return;
    if (!loop) {
        endClip();
        return;
    }
    // Keep the phase of a looping clip; a zero-length clip has none.
    playbackTime_ = clip->length > 0.0f ? std::fmod(playbackTime_, clip->length) : 0.0;
    if (durationElapsed(playbackTime_, clip->length)) playbackTime_ = 0.0;
}

} // namespace engine
