#include "game/interaction/EnemyCall.h"

#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"
#include "game/mother/Enemy.h"

namespace game {

void EnemyCall::describe(engine::Describer& d) {
    d.operation("CallEnemy", &EnemyCall::CallEnemy);
}

void EnemyCall::start() {
    if (engine::SceneObject* mother = object().scene().findWithTag("Enemy"))
        enemy = mother->getComponent<Enemy>();
}

// A level without a mother hears nothing.
void EnemyCall::CallEnemy() {
    if (enemy) enemy->CallEnemy(object().position());
}

} // namespace game
