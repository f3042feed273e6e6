/*
 * Turns the designer's list of sounds into one audio source per entry and plays them by name.
 * awake settles which registry stays and fills the name-to-source map, which must happen before
 * start plays "BG". Each sound then has two sides: the source, which holds the clip and volume
 * being played, and the record in `sounds`, which holds the mute flag. Named operations look up
 * the source first and do nothing more when there is none.
 */
#include "game/audio/SoundManager.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"

#include <algorithm>

namespace game {

engine::Ref<SoundManager> SoundManager::Instance;

void SoundManager::describe(engine::Describer& d) {
    d.field("sounds", sounds);
    d.operation("Play", &SoundManager::Play);
    d.operation("Stop", &SoundManager::Stop);
    d.operation("MuteSound", &SoundManager::MuteSound);
    d.operation("UnmuteSound", &SoundManager::UnmuteSound);
    d.operation("MuteSoundAll", &SoundManager::MuteSoundAll);
    d.operation("UnmuteSoundAll", &SoundManager::UnmuteSoundAll);
    d.operation("PlayOneShot", &SoundManager::PlayOneShot);
}

void SoundManager::awake() {
    if (Instance && Instance != this) {
        object().destroy();
        return;
    }
    // Claimed before the sources are made, so a later copy's awake sees this registry and returns
    // above without adding any.
    Instance = this;
    engine().scenes().keepAcrossScenes(object());
    audioSources.clear();
    for (const Sound& sound : sounds) {
        auto& added = object().addComponent<engine::AudioSource>();
        added.clip = sound.clip;
        added.volume = sound.volume;
        added.loop = sound.loop;
        // The background music answers the menu's music switch, the rest its sound switch.
        added.music = sound.name == "BG";
        audioSources.insert_or_assign(sound.name, engine::Ref<engine::AudioSource>(added));
    }
}

void SoundManager::start() {
    // A copy that gave way in awake is already on its way out.
    if (Instance != this) return;
    Play("BG");
    engine::Log::debug("KB");
}

engine::AudioSource* SoundManager::findSource(const std::string& soundName) const {
    auto it = audioSources.find(soundName);
    return it == audioSources.end() ? nullptr : it->second.get();
}

engine::AudioSource* SoundManager::source(const std::string& soundName) const {
    engine::AudioSource* found = findSource(soundName);
    if (!found) engine::Log::warning("Sound '{}' not found!", soundName);
    return found;
}

// The pointer leads into the `sounds` vector, so use it at once: adding or removing entries can
// leave it dangling.
Sound* SoundManager::record(const std::string& soundName) {
    auto it = std::find_if(sounds.begin(), sounds.end(),
                           [&](const Sound& sound) { return sound.name == soundName; });
    return it == sounds.end() ? nullptr : &*it;
}

void SoundManager::Play(const std::string& soundName) {
    engine::AudioSource* found = source(soundName);
    if (!found) return;
    const Sound* sound = record(soundName);
    // The mute flag is checked here and in PlayOneShot, not in the source, so playing a source
    // directly would bypass it.
    if (sound && sound->isMuted) return;
    found->play();
}

void SoundManager::Stop(const std::string& soundName) {
    engine::AudioSource* found = source(soundName);
    if (!found) return;
    found->stop();
    engine::Log::info("Sound '{}' has been stopped.", soundName);
}

// Muting one sound stops it as well as setting its flag. UnmuteSound only clears the flag, so the
// sound stays silent until the next Play.
void SoundManager::MuteSound(const std::string& soundName) {
    engine::AudioSource* found = source(soundName);
    if (!found) return;
    found->stop();
    if (Sound* sound = record(soundName)) sound->isMuted = true;
    engine::Log::info("Sound '{}' is muted.", soundName);
}

void SoundManager::UnmuteSound(const std::string& soundName) {
    if (!source(soundName)) return;
    if (Sound* sound = record(soundName)) sound->isMuted = false;
    engine::Log::info("Sound '{}' is unmuted.", soundName);
}

// Works on the listener, not on the records: a sound muted by name is still muted after
// UnmuteSoundAll.
void SoundManager::MuteSoundAll() {
    engine().audio().setListenerVolume(0.0f);
}

void SoundManager::UnmuteSoundAll() {
    engine().audio().setListenerVolume(1.0f);
}

// Only the source takes the new clip, and by address, so the clip must outlive its use there. The
// record keeps its own clip, which is the one PlayOneShot plays.
void SoundManager::ChangeSound(const std::string& soundName, const engine::AudioClip& newClip) {
    engine::AudioSource* found = source(soundName);
    if (!found) return;
    found->clip = &newClip;
    engine::Log::info("Sound '{}' changed to '{}'.", soundName, newClip.name);
}

void SoundManager::ChangeSound(const std::string& soundName, const std::string& clipName) {
    // Checked before the clip lookup, so an unknown sound gives its own warning and the clip is
    // not searched for.
    if (!source(soundName)) return;
    const engine::AudioClip* clip = engine().audio().findClip(clipName);
    if (!clip) {
        engine::Log::warning("Clip '{}' not found!", clipName);
        return;
    }
    ChangeSound(soundName, *clip);
}

void SoundManager::SetMusicVolume(float newVolume) {
    if (Instance) Instance->SetVolume("BG", newVolume);
}

void SoundManager::PlayMusic(const engine::AudioClip& clip) {
    if (!Instance) return;
    engine::AudioSource* music = Instance->findSource("BG");
    // Both conditions matter: the same clip is started again if it had stopped, while one still
    // playing is not cut back to its beginning.
    if (!music || (music->clip == &clip && music->isPlaying())) return;
    music->clip = &clip;
    // Goes through Play so that a muted "BG" stays silent; the new clip is already in the source
    // and is heard at the first Play after unmuting.
    Instance->Play("BG");
}

void SoundManager::SetVolume(const std::string& soundName, float newVolume) {
    engine::AudioSource* found = findSource(soundName);
    if (!found) {
        engine::Log::warning("Sound {} not found!", soundName);
        return;
    }
    found->volume = newVolume;
    engine::Log::info("Volume of {} set to {}", soundName, newVolume);
}

void SoundManager::PlayOneShot(const std::string& soundName) {
    engine::AudioSource* found = source(soundName);
    if (!found) return;
    const Sound* sound = record(soundName);
    if (!sound || sound->isMuted || !sound->clip) return;
    found->playOneShot(*sound->clip);
}

} // namespace game
