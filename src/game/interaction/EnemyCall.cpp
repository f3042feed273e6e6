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
    findMother();
}

// A level without a mother hears nothing. One hidden when the level started
// (through the intro of a first run) is looked for again once she is about.
void EnemyCall::CallEnemy() {
    if (!enemy) findMother();
    if (enemy) enemy->CallEnemy(object().position());
}

void EnemyCall::findMother() {
    if (engine::SceneObject* mother = object().scene().findWithTag("Enemy"))
        enemy = mother->getComponent<Enemy>();
}

} // namespace game
