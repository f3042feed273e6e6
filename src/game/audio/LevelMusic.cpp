/*
 * Hands the level's clip to SoundManager::PlayMusic on start; without one, the current music
 * stays.
 */
#include "game/audio/LevelMusic.h"

#include "engine/reflection/Describer.h"
#include "game/audio/SoundManager.h"

namespace game {

void LevelMusic::describe(engine::Describer& d) {
    d.field("clip", clip);
}

void LevelMusic::start() {
    if (clip) SoundManager::PlayMusic(*clip);
}

} // namespace game
