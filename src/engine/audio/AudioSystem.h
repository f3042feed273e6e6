#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioSource;

// The audio device: the clip library, the listener volume and the playback
// clocks of every source. The default device is silent but keeps time, so
// tests and headless runs know what plays.
class AudioSystem {
public:
    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float volume) { listenerVolume_ = volume; }
    // The menu's switches: how loud the music sources sound, and every other
    // sound (the effects, voices and one-shots at a point), over the listener.
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume) { musicVolume_ = volume; }
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume) { effectsVolume_ = volume; }

    // Clips by name; adding a known name replaces its length.
    const AudioClip& addClip(std::string name, float length);
    const AudioClip* findClip(std::string_view name) const;
    // The clip list that was to fill the library but was not there, so that
    // a clip not found can say where it should have come from; empty when
    // none was missed.
    const std::filesystem::path& missingClipList() const { return missingClipList_; }
    void setMissingClipList(std::filesystem::path file) { missingClipList_ = std::move(file); }

    // A one-shot at a world position, not tied to any source.
    void playClipAtPoint(const AudioClip& clip, const Vec3& position, float volume = 1.0f);
    struct PointSound {
        const AudioClip* clip;
        Vec3 position;
        float volume;
        float remaining;
    };
    const std::vector<PointSound>& pointSounds() const { return pointSounds_; }

    // Advances every playback clock by unscaled time.
    void advance(float unscaledDelta);
    void attach(AudioSource& source);
    void detach(AudioSource& source);

private:
    float listenerVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    std::map<std::string, AudioClip, std::less<>> clips_;
    std::filesystem::path missingClipList_;
    std::vector<AudioSource*> sources_;
    std::vector<PointSound> pointSounds_;
};

} // namespace engine
