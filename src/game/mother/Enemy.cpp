#include "game/mother/Enemy.h"

#include "engine/core/SceneObject.h"

namespace game {

engine::Ref<Enemy> Enemy::Instance;

void Enemy::awake() {
    if (Instance && Instance != this) {
        object().destroy();
        return;
    }
    Instance = this;
}

} // namespace game
