/*
 * Works out the four volumes afresh from the stored options on each call, so a caller can run it
 * after any change without saying which option moved.
 */
#include "game/frontend/OptionsInForce.h"

#include "engine/audio/AudioSystem.h"
#include "engine/object/Systems.h"
#include "engine/settings/OptionTable.h"

namespace game {

namespace {

float read(engine::Systems& engine, const char* key) {
    return engine::OptionTable::get(key).read(engine.settings());
}

} // namespace

void OptionsInForce::apply(engine::Systems& engine) {
    namespace options = engine::options;
    engine::AudioSystem& audio = engine.audio();
    const float music = read(engine, options::kMusicSwitch);
    const float sound = read(engine, options::kSoundSwitch);
    audio.setListenerVolume(read(engine, options::kVolume));
    // The switch is a factor: 0.8 times 1 leaves 0.8, times 0 gives silence.
    audio.setMusicVolume(music * read(engine, options::kMusicVolume));
    audio.setEffectsVolume(sound * read(engine, options::kEffectsVolume));
    audio.setVoicesVolume(sound * read(engine, options::kVoicesVolume));
}

} // namespace game
