/*
 * Handles the player being caught in the father's sight zone. Entering it moves the father to the
 * player, lowers the music, switches the father's other sounds off and plays the angry and
 * slapping ones. The stored punishment count then decides between another punishment and losing
 * the game.
 */
#include "game/watchers/FatherEyeies.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/object/DebugShapes.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/Describer.h"
#include "engine/settings/Settings.h"
#include "game/audio/SoundManager.h"
#include "game/level/FlowKeys.h"
#include "game/level/GameControll.h"

namespace game {

void FatherEyeies::describe(engine::Describer& d) {
    d.field("Slapping", Slapping);
    d.field("fatherangry", fatherangry);
}

void FatherEyeies::drawDebug(engine::DebugShapes& shapes) const {
    constexpr engine::Color kSight{1.0f, 0.1f, 0.1f, 1.0f};
    if (const auto* zone = object().getComponent<engine::Collider>())
        zone->drawShape(shapes, kSight);
}

void FatherEyeies::onTriggerEnter(engine::Collider& other) {
    const engine::SceneObject& player = other.object();
    // Other colliders entering the zone change nothing.
    if (player.tag() != "Player") return;
    standAtMarkerOf(player);
    SoundManager::SetMusicVolume(0.5f);
    if (GameControll::instance && GameControll::instance->FatherSounds)
        GameControll::instance->FatherSounds->setActive(false);
    engine::Log::info("PlaterCatch");
    if (engine::Animator* anim = object().getComponent<engine::Animator>())
        anim->setBool("isclapping", false);
    if (fatherangry) fatherangry->play();
    if (Slapping) Slapping->play();
    punishOrFail();
}

void FatherEyeies::standAtMarkerOf(const engine::SceneObject& player) {
    // Without a second child the father stays where he is, but the rest of the catch still goes
    // on.
    if (player.children().size() < 2) {
        engine::Log::warning("FatherEyeies on {}: the player {} has no second child to stand at",
                             object().path(), player.path());
        return;
    }
    const engine::SceneObject& marker = *player.children()[1];
    // Position and rotation both come from the marker, so the father also faces the way it does.
    object().setPosition(marker.position());
    object().setRotation(marker.rotation());
}

void FatherEyeies::punishOrFail() {
    GameControll* control = GameControll::instance.get();
    if (!control) {
        engine::Log::warning("FatherEyeies on {}: the level has no GameControll to punish with",
                             object().path());
        return;
    }
    // The count is only read here. A missing key reads as 0 and so leads to a punishment.
    const int punished = settings().getInt(flowkeys::kFatherPunish, 0);
    // Counts 0 and 1 punish; 2 fails the level, as does any other value, negative ones included.
    if (punished == 0 || punished == 1)
        control->Father_Punishment();
    else
        control->Fail();
}

} // namespace game
