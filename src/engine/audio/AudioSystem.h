#pragma once

#include "engine/audio/Attenuation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/math/Math.h"

#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioListener;
class AudioSource;

// The clip library, the listener volume, the playback clocks of every source
// and the device they play on. The clocks decide what plays; with no device
// (the default, for tests and headless runs) the game is silent but keeps
// time, so everything knows what plays.
class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();

    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float volume) { listenerVolume_ = volume; }
    // The menu's switches: how loud the music sources sound, and every other
    // sound (the effects, voices and one-shots at a point), over the listener.
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume) { musicVolume_ = volume; }
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume) { effectsVolume_ = volume; }

    enum class Output { Silent, OpenAl };
    // Plays through `output` from the end of this frame on. OpenAL plays on
    // a thread of its own; with no device to open it says so in one warning
    // and stays silent.
    void open(Output output);
    // Plays through `device` from the end of this frame on, the library's
    // clips loaded into it; none is silent.
    void setDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice* device() const { return device_.get(); }

    // Clips by name; adding a known name replaces its length and file.
    const AudioClip& addClip(std::string name, float length, std::filesystem::path file = {});
    const AudioClip* findClip(std::string_view name) const;
    // The clip list that was to fill the library but was not there, so that
    // a clip not found can say where it should have come from; empty when
    // none was missed.
    const std::filesystem::path& missingClipList() const { return missingClipList_; }
    void setMissingClipList(std::filesystem::path file) { missingClipList_ = std::move(file); }

    // A one-shot at a world position, not tied to any source, fading with
    // distance as `attenuation` says.
    void playClipAtPoint(const AudioClip& clip, const Vec3& position, float volume = 1.0f,
                         Attenuation attenuation = {});
    struct PointSound {
        const AudioClip* clip;
        Vec3 position;
        float volume;
        float remaining;
        Attenuation attenuation;
        AudioDevice::Sent voice;
    };
    const std::vector<PointSound>& pointSounds() const { return pointSounds_; }

    // Where the ear is: the first listener attached, else where it last was.
    const Vec3& listenerPosition() const { return listenerPosition_; }
    // What a voice at `position` fading as `attenuation` says sounds like from there.
    float distanceGain(const Vec3& position, const Attenuation& attenuation) const;

    // Advances every playback clock by unscaled time, then tells the device.
    void advance(float unscaledDelta);
    void attach(AudioSource& source);
    void detach(AudioSource& source);
    void attachListener(AudioListener& listener);
    void detachListener(AudioListener& listener);
    // Ends a voice of the device, if there is one to end.
    void stopVoice(AudioDevice::Sent& voice);

private:
    void placeListener();
    void syncPointSounds(float unscaledDelta);

    float listenerVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    std::map<std::string, AudioClip, std::less<>> clips_;
    std::filesystem::path missingClipList_;
    std::vector<AudioSource*> sources_;
    std::vector<PointSound> pointSounds_;
    std::vector<AudioListener*> listeners_;
    Vec3 listenerPosition_{0.0f};
    Quat listenerRotation_ = kIdentity;
    // The ear as the device was last told of it; a NaN place is none, so a
    // new device hears of it first thing.
    struct Listened {
        Vec3 position{std::numeric_limits<float>::quiet_NaN()};
        Quat rotation = kIdentity;
        float gain = 1.0f;

        bool operator==(const Listened&) const = default;
    };
    Listened listened_;
    std::unique_ptr<AudioDevice> device_;
};

} // namespace engine
