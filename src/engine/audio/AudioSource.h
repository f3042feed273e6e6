#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <vector>

namespace engine {

// Plays one clip at a time, optionally looping, plus layered one-shots.
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;

    void describe(Describer& d) override;

    void play();
    void stop();
    bool isPlaying() const;
    void playOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    // Seconds into the current clip.
    float playbackTime() const { return playbackTime_; }
    // The clips of one-shots still sounding, oldest first.
    std::vector<const AudioClip*> oneShotsPlaying() const;

    void advance(float unscaledDelta);

protected:
    void awake() override;
    void onDestroy() override;

private:
    struct OneShot {
        const AudioClip* clip;
        float remaining;
    };
    bool playing_ = false;
    float playbackTime_ = 0.0f;
    std::vector<OneShot> oneShots_;
};

} // namespace engine
