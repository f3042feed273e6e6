#pragma once

#include "engine/audio/Attenuation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundFrame.h"
#include "engine/object/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

// Plays one clip at a time, optionally looping, plus layered one-shots.
// Its clocks run in unscaled time, so a paused game keeps its music. Only an
// enabled source on an active object plays; disabling or hiding it stops it.
// A spatial source sounds from its object's position and fades with the
// listener's distance; any other plays at the same volume everywhere.
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    bool spatial = false;
    // How a spatial source fades: full up to minDistance, then by rolloff.
    float minDistance = 1.0f;
    float maxDistance = 30.0f;
    float rolloff = 1.0f;
    // Music answers the music volume, a voice the voices', every other
    // source the effects'.
    bool music = false;
    bool voice = false;
    AudioSystem::Category category() const {
        return music   ? AudioSystem::Category::Music
               : voice ? AudioSystem::Category::Voices
                       : AudioSystem::Category::Effects;
    }

    struct OneShot {
        const AudioClip* clip;
        float volumeScale;
        double elapsed;
        std::uint64_t id;
    };

    void describe(Describer& d) override;

    // Starts `clip` from its beginning; nothing without a clip.
    void play();
    // Silences the main clip and every one-shot.
    void stop();
    // The main clip only: one-shots layered over it do not count.
    bool isPlaying() const { return playing_; }
    // Layers `clip` over the current playback; the clip must outlive it, as
    // the clips of the audio system's library do.
    void playOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    // Seconds into the current clip.
    float playbackTime() const { return static_cast<float>(playbackTime_); }
    // The clips of one-shots still sounding, oldest first.
    std::vector<const AudioClip*> oneShotsPlaying() const;
    // The one-shots still sounding with their ids, so a listener can tell a new one.
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    // How loud the source sounds: its volume times the listener volume and
    // the switch it answers.
    float effectiveVolume() const;
    Attenuation attenuation() const { return {minDistance, maxDistance, rolloff}; }

    // The source's name to the mixer, and how many times play() began its clip.
    std::uint64_t soundId() const { return id_; }
    std::uint32_t plays() const { return plays_; }

    // Moves the clocks on.
    void advance(float unscaledDelta);
    // Whether there is anything of this source to hear.
    bool sounding() const { return playing_ || !oneShots_.empty(); }
    // Adds how this source sounds now, through the switch it answers, to a
    // frame's sounds and shots.
    void tell(std::vector<SourceSound>& sounds, std::vector<ShotSound>& shots,
              float switchGain) const;

protected:
    void awake() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void endClip();

    bool playing_ = false;
    double playbackTime_ = 0.0;
    std::vector<OneShot> oneShots_;
    // Each play() counts, so a clip started again is a new voice.
    std::uint32_t plays_ = 0;
    // Names the source, and each one-shot, to the mixer.
    std::uint64_t id_ = 0;
};

} // namespace engine
