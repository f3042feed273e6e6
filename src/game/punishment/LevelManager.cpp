#include "game/punishment/LevelManager.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Describer.h"

namespace game {

engine::Ref<LevelManager> LevelManager::Instance;

void LevelManager::describe(engine::Describer& d) {
    d.field("player", player);
}

void LevelManager::awake() {
    Instance = this;
}

} // namespace game
