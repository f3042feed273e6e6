/*
 * Keeps the clocks of one main clip and the one-shots layered over it, and describes them to the
 * mixer. Waking attaches the source to the audio system, which moves the clocks on each frame and
 * then asks for that description if anything is sounding and there is an output. Playing and
 * stopping only change this state; no device is called from here.
 */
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
    d.field("voice", voice);
    d.operation("Play", &AudioSource::play);
    d.operation("Stop", &AudioSource::stop);
}

void AudioSource::awake() {
    id_ = engine().audio().newSoundId();
    engine().audio().attach(*this);
    if (playOnAwake) play();
}

// Clocks are dropped, not held, so enabling the source again does not resume the clip; playOnAwake
// is read only on waking.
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
    // Playing a clip already under way sets its time back to 0 and raises the count, say from 1 to
    // 2, which tells a restart from the same playback going on.
    ++plays_;
}

void AudioSource::stop() {
    endClip();
    oneShots_.clear();
}

// Leaves the one-shots alone, so they play out after the main clip ends.
void AudioSource::endClip() {
    playing_ = false;
    playbackTime_ = 0.0;
}

void AudioSource::playOneShot(const AudioClip& shot, float volumeScale) {
    if (!isActiveAndEnabled()) return;
    oneShots_.push_back({&shot, volumeScale, 0.0, engine().audio().newSoundId()});
}

std::vector<const AudioClip*> AudioSource::oneShotsPlaying() const {
    std::vector<const AudioClip*> playing;
    playing.reserve(oneShots_.size());
    for (const OneShot& shot : oneShots_)
        playing.push_back(shot.clip);
    return playing;
}

void AudioSource::tell(std::vector<SourceSound>& sounds, std::vector<ShotSound>& shots,
                       float switchGain) const {
    // The size of shots before this source adds its own is the index of its first: with 3 already
    // there and 2 to add, it records 3 and 2, meaning entries 3 and 4. So this push must come
    // before the loop. The clip is null when only one-shots sound.
    sounds.push_back({id_, playing_ ? clip : nullptr, plays_, loop, spatial,
                      spatial ? object().position() : Vec3(0.0f), volume * switchGain,
                      attenuation(), playbackTime_, static_cast<std::uint32_t>(shots.size()),
                      static_cast<std::uint32_t>(oneShots_.size())});
    for (const OneShot& shot : oneShots_)
        shots.push_back({shot.id, shot.clip, shot.volumeScale, shot.elapsed});
}

// Distance is left out. The listener volume is counted here but not in tell, because the frame
// carries it separately.
float AudioSource::effectiveVolume() const {
    const AudioSystem& audio = engine().audio();
    return volume * audio.listenerVolume() * audio.switchGain(category());
}

void AudioSource::advance(float unscaledDelta) {
    for (OneShot& shot : oneShots_)
        shot.elapsed += unscaledDelta;
    std::erase_if(oneShots_, [](const OneShot& shot) {
        return durationElapsed(shot.elapsed, shot.clip->length);
    });
    if (!playing_) return;
    // The clip may have been taken away while it played.
    if (!clip) {
        endClip();
        return;
    }
    playbackTime_ += unscaledDelta;
    // A looping 2-second clip at 1.9 that moves on 0.3 reaches 2.2 and wraps to 0.2. plays_ stays
    // as it was, so the loop is still the same playback.
    if (!durationElapsed(playbackTime_, clip->length)) return;
    if (!loop) {
        endClip();
        return;
    }
    // Keep the phase of a looping clip; a zero-length clip has none.
    playbackTime_ = clip->length > 0.0f ? std::fmod(playbackTime_, clip->length) : 0.0;
    // A phase that still counts as a finished clip would end it again at once, so it starts from
    // 0.
    if (durationElapsed(playbackTime_, clip->length)) playbackTime_ = 0.0;
}

} // namespace engine
