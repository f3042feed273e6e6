#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"
#include "game/audio/Sound.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
}

namespace game {

// The game's shared sounds by name ("BG" is the background music). The first
// registry lives through every scene change; a copy in a later scene removes
// its own object before it makes any source.
class SoundManager : public engine::Component {
public:
    static engine::Ref<SoundManager> Instance;

    std::vector<Sound> sounds;

    void describe(engine::Describer& d) override;

    void Play(const std::string& soundName);
    void Stop(const std::string& soundName);
    void MuteSound(const std::string& soundName);
    void UnmuteSound(const std::string& soundName);
    void MuteSoundAll();
    void UnmuteSoundAll();
    void ChangeSound(const std::string& soundName, const engine::AudioClip& newClip);
    // The clip by its name in the clip library; a warning when there is none.
    void ChangeSound(const std::string& soundName, const std::string& clipName);
    void SetVolume(const std::string& soundName, float newVolume);
    // The background music, "BG", of the registry there is; nothing without one.
    static void SetMusicVolume(float newVolume);
    // The background music of the registry there is takes `clip` and starts
    // it, unless it plays it already or is muted; nothing without a registry.
    static void PlayMusic(const engine::AudioClip& clip);
    void PlayOneShot(const std::string& soundName);

protected:
    void awake() override;
    void start() override;

private:
    engine::AudioSource* findSource(const std::string& soundName) const;
    // As findSource, with the warning every named operation gives.
    engine::AudioSource* source(const std::string& soundName) const;
    // The first record of that name: its mute flag and clip are the ones in use.
    Sound* record(const std::string& soundName);

    std::map<std::string, engine::Ref<engine::AudioSource>, std::less<>> audioSources;
};

} // namespace game
