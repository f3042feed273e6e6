#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

#include <vector>

namespace engine {

// Plays one clip at a time, optionally looping, plus layered one-shots.
// Its clocks run in unscaled time, so a paused game keeps its music. Only an
// enabled source on an active object plays; disabling or hiding it stops it.
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    // Music answers the music switch, every other source the sound switch.
    bool music = false;

    struct OneShot {
        const AudioClip* clip;
        float volumeScale;
        double elapsed;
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
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    // How loud the source sounds: its volume times the listener volume and
    // the switch it answers.
    float effectiveVolume() const;

    void advance(float unscaledDelta);

protected:
    void awake() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void endClip();

    bool playing_ = false;
    double playbackTime_ = 0.0;
    std::vector<OneShot> oneShots_;
};

} // namespace engine
