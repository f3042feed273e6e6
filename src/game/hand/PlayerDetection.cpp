/*
 * Sorts trigger contacts by the tag of the other object and passes them to the level controller or
 * the level manager. Both are reached through shared instances that may be absent, and then a
 * warning is logged instead.
 */
#include "game/hand/PlayerDetection.h"

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/SceneRefs.h"
#include "game/level/GameControll.h"
#include "game/punishment/LevelManager.h"

namespace game {

// Solid contacts reach this too; only zones count.
void PlayerDetection::onTriggerEnter(engine::Collider& other) {
    if (!other.isTrigger) return;
    engine::SceneObject& zone = other.object();
    if (zone.tag() == "lvlComplete") {
        if (!GameControll::instance) return warnMissing(zone, "a level controller");
        GameControll::instance->LevelComplete();
        engine::Log::info("{}", zone.name());
    }
    if (zone.tag() == "lapcounter") {
        if (!LevelManager::Instance) return warnMissing(zone, "a level manager");
        LevelManager::Instance->LapMission();
        // Switched off once counted, so walking through again adds nothing. Without a manager the
        // method has already returned, and the checkpoint stays in place.
        zone.setActive(false);
    }
    if (zone.tag() == "lap_true") {
        if (!LevelManager::Instance) return warnMissing(zone, "a level manager");
        setShown(LevelManager::Instance->Lap_detection, true);
    }
}

void PlayerDetection::warnMissing(const engine::SceneObject& zone, const char* what) {
    engine::Log::warning("PlayerDetection: {} reached without {}", zone.path(), what);
}

} // namespace game
