#include "game/frontend/AudioSwitches.h"

#include "engine/audio/AudioSystem.h"
#include "engine/object/Systems.h"
#include "engine/settings/Settings.h"
#include "game/level/FlowKeys.h"

namespace game {

namespace {

bool storedOn(engine::Systems& engine, std::string_view key) {
    return engine.settings().getInt(key, 1) != 0;
}

float gain(bool on) {
    return on ? 1.0f : 0.0f;
}

} // namespace

bool AudioSwitches::musicOn(engine::Systems& engine) {
    return storedOn(engine, flowkeys::kMusic);
}

bool AudioSwitches::soundOn(engine::Systems& engine) {
    return storedOn(engine, flowkeys::kSound);
}

void AudioSwitches::setMusic(engine::Systems& engine, bool on) {
    engine.audio().setMusicVolume(gain(on));
    engine.settings().setInt(flowkeys::kMusic, on ? 1 : 0);
}

void AudioSwitches::setSound(engine::Systems& engine, bool on) {
    engine.audio().setEffectsVolume(gain(on));
    engine.settings().setInt(flowkeys::kSound, on ? 1 : 0);
}

void AudioSwitches::awake() {
    engine::AudioSystem& audio = engine().audio();
    audio.setMusicVolume(gain(musicOn(engine())));
    audio.setEffectsVolume(gain(soundOn(engine())));
    audio.setListenerVolume(engine().settings().getFloat(flowkeys::kVolume, 1.0f));
}

} // namespace game
