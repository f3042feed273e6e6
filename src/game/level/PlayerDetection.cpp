/*
 * Turns the player's entry into a trigger zone tagged "lvlComplete" into a LevelComplete call on
 * the current level controller.
 */
#include "game/level/PlayerDetection.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "game/level/GameControll.h"

namespace game {

// Solid contacts reach this too; only zones count.
void PlayerDetection::onTriggerEnter(engine::Collider& other) {
    if (!other.isTrigger) return;
    const engine::SceneObject& zone = other.object();
    if (zone.tag() == "lvlComplete") {
        // The controller is looked up at the moment of contact; without one the contact is logged
        // and has no other effect.
        if (!GameControll::instance) {
            engine::Log::warning("PlayerDetection: {} reached without a level controller",
                                 zone.path());
            return;
        }
        GameControll::instance->LevelComplete();
        engine::Log::info("{}", zone.name());
    }
}

} // namespace game
