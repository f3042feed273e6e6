/*
 * Reads and writes the two stored switches and has OptionsInForce apply the stored options. That
 * happens when the component wakes and again after each change, so a setter needs no further call
 * from the menu.
 */
#include "game/frontend/AudioSwitches.h"

#include "engine/object/Systems.h"
#include "engine/settings/Settings.h"
#include "game/frontend/OptionsInForce.h"
#include "game/level/FlowKeys.h"

namespace game {

namespace {

bool storedOn(engine::Systems& engine, std::string_view key) {
    return engine.settings().getInt(key, 1) != 0;
}

} // namespace

bool AudioSwitches::musicOn(engine::Systems& engine) {
    return storedOn(engine, flowkeys::kMusic);
}

bool AudioSwitches::soundOn(engine::Systems& engine) {
    return storedOn(engine, flowkeys::kSound);
}

void AudioSwitches::setMusic(engine::Systems& engine, bool on) {
    // Stored first, because apply is handed the engine and not the new value.
    engine.settings().setInt(flowkeys::kMusic, on ? 1 : 0);
    OptionsInForce::apply(engine);
}

void AudioSwitches::setSound(engine::Systems& engine, bool on) {
    engine.settings().setInt(flowkeys::kSound, on ? 1 : 0);
    OptionsInForce::apply(engine);
}

void AudioSwitches::awake() {
    OptionsInForce::apply(engine());
}

} // namespace game
