/*
 * Shows the packaging button when a collider tagged "PStand" enters and hides it when one leaves;
 * both events go through showButton, which ignores other tags and an unset button.
 */
#include "game/tasks/TriggerManager.h"

#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/Describer.h"

namespace game {

void TriggerManager::describe(engine::Describer& d) {
    d.field("PStandbutton", PStandbutton);
}

void TriggerManager::onTriggerEnter(engine::Collider& other) {
    showButton(other, true);
}

void TriggerManager::onTriggerExit(engine::Collider& other) {
    showButton(other, false);
}

void TriggerManager::showButton(const engine::Collider& other, bool shown) {
    if (other.object().tag() == "PStand" && PStandbutton) PStandbutton->setActive(shown);
}

} // namespace game
