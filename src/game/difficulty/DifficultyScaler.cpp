#include "game/difficulty/DifficultyScaler.h"

#include "engine/log/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Systems.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflection/Describer.h"
#include "game/difficulty/Difficulty.h"
#include "game/difficulty/DifficultyFactors.h"
#include "game/mother/Enemy.h"

#include <algorithm>

namespace game {

namespace {

// The widest a view cone can open: all round her.
constexpr float kWidestView = 180.0f;

} // namespace

void DifficultyScaler::describe(engine::Describer& d) {
    d.field("mother", mother);
    d.field("fatherSight", fatherSight);
}

void DifficultyScaler::awake() {
    const Difficulty difficulty = storedDifficulty(settings());
    if (difficulty == Difficulty::Normal) return;
    const DifficultyTable& table = engine().services().get<DifficultyTable>();
    if (!table.loaded()) {
        engine::Log::warning("the assets have no {}: {} plays as Normal",
                             DifficultyTable::kFileName, difficultyName(difficulty));
        return;
    }
    engine::Log::info("difficulty: {}", difficultyName(difficulty));
    scaleMother(table.factors(difficulty));
    scaleFatherSight(table.factors(difficulty));
}

void DifficultyScaler::scaleMother(const DifficultyFactors& factors) {
    if (!mother) return;
    Enemy& enemy = *mother;
    enemy.seeDistance *= factors.seeDistance;
    enemy.enemyFOV.y = std::min(enemy.enemyFOV.y * factors.enemyFOV, kWidestView);
    enemy.closeDistance *= factors.closeDistance;
    enemy.walkSpeed *= factors.walkSpeed;
    enemy.catchDistance *= factors.catchDistance;
    enemy.lostTime *= factors.lostTime;
    // She hands her pace to her agent as she wakes; one already awake has it
    // there, so the agent's is scaled alike and either order ends the same.
    if (auto* agent = enemy.object().getComponent<engine::NavAgent>())
        agent->speed *= factors.walkSpeed;
}

void DifficultyScaler::scaleFatherSight(const DifficultyFactors& factors) {
    if (!fatherSight) return;
    fatherSight->size.x *= factors.fatherSight;
    fatherSight->size.z *= factors.fatherSight;
}

} // namespace game
