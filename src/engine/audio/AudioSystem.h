#pragma once

#include "engine/audio/Attenuation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundFrame.h"
#include "engine/math/Math.h"

#include <filesystem>
#include <functional>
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
    // How loud each kind of sound plays over the listener: the music, the
    // voices, and every other sound (the effects and one-shots at a point).
    // The menu's switches and the options' volumes meet here.
    enum class Category { Music, Effects, Voices };
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume) { musicVolume_ = volume; }
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume) { effectsVolume_ = volume; }
    float voicesVolume() const { return voicesVolume_; }
    void setVoicesVolume(float volume) { voicesVolume_ = volume; }
    // The one rule: a sound, however it is played, answers its category's volume.
    float switchGain(Category category) const {
        return category == Category::Music    ? musicVolume_
               : category == Category::Voices ? voicesVolume_
                                              : effectsVolume_;
    }

    // Makes the device on the thread it is called from alone; none, with `why` set,
    // when there is no device to open.
    using DeviceOpener = std::function<std::unique_ptr<AudioDevice>(std::string& why)>;
    // Plays through the device `opener` makes, from the end of this frame on,
    // mixing on a thread of its own; with no device to open it says so in one
    // warning and stays silent. No opener is silent.
    void open(const DeviceOpener& opener);
    // Mixes into `device` from the end of this frame on, the library's clips
    // loaded into it; none is silent.
    void setDevice(std::unique_ptr<AudioDevice> device);
    // Where the frames of sound go; none when silent.
    SoundOutput* output() const { return output_.get(); }

    // Clips by name; adding a known name replaces its length and file, which
    // the mixer's thread reads: the library is filled before the game plays.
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
        std::uint64_t id;
    };
    const std::vector<PointSound>& pointSounds() const { return pointSounds_; }

    // Where the ear is: the first listener attached, else where it last was.
    const Vec3& listenerPosition() const { return listenerPosition_; }

    // Advances every playback clock by unscaled time, then tells the output.
    void advance(float unscaledDelta);
    // A new name for a source or a one-shot to the mixer.
    std::uint64_t newSoundId() { return nextSoundId_++; }
    // The sources that may sound, in the order they were attached.
    const std::vector<AudioSource*>& sources() const { return sources_; }
    void attach(AudioSource& source);
    void detach(AudioSource& source);
    void attachListener(AudioListener& listener);
    void detachListener(AudioListener& listener);

private:
    void loadClips(AudioDevice& device) const;
    void placeListener();
    void tellPointSounds();

    float listenerVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    float voicesVolume_ = 1.0f;
    std::map<std::string, AudioClip, std::less<>> clips_;
    std::filesystem::path missingClipList_;
    std::vector<AudioSource*> sources_;
    std::vector<PointSound> pointSounds_;
    std::vector<AudioListener*> listeners_;
    Vec3 listenerPosition_{0.0f};
    Quat listenerRotation_ = kIdentity;
    std::uint64_t nextSoundId_ = 1;
    // This frame's sounds, kept so that their room is reused.
    std::vector<SourceSound> sounds_;
    std::vector<ShotSound> shots_;
    // Last, so that it goes first: the mixer's thread ends before the clips it reads.
    std::unique_ptr<SoundOutput> output_;
};

} // namespace engine
