#include "game/frontend/AudioSwitches.h"

#include "engine/object/Systems.h"
#include "engine/settings/Settings.h"
#include "game/frontend/OptionsInForce.h"

namespace game {

namespace {

bool storedOn(engine::Systems& engine, const char* key) {
    return engine.settings().getInt(key, 1) != 0;
}

} // namespace

bool AudioSwitches::musicOn(engine::Systems& engine) {
    return storedOn(engine, kMusicKey);
}

bool AudioSwitches::soundOn(engine::Systems& engine) {
    return storedOn(engine, kSoundKey);
}

void AudioSwitches::setMusic(engine::Systems& engine, bool on) {
    engine.settings().setInt(kMusicKey, on ? 1 : 0);
    OptionsInForce::apply(engine);
}

void AudioSwitches::setSound(engine::Systems& engine, bool on) {
    engine.settings().setInt(kSoundKey, on ? 1 : 0);
    OptionsInForce::apply(engine);
}

void AudioSwitches::awake() {
    OptionsInForce::apply(engine());
}

} // namespace game
