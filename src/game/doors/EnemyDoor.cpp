/*
 * Touches a door when a collider tagged "head" enters the trigger and touches it again after
 * kCloseDelay; isClosing spans the two touches and keeps further entries out.
 */
#include "game/doors/EnemyDoor.h"

#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/Describer.h"
#include "game/doors/Door.h"
#include "game/doors/DoorSiders.h"

namespace game {

void EnemyDoor::touch(DoorSiders& side) {
    if (side.genDoor && side.genDoor->locked) side.genDoor->UnlockDoor();
    side.InteractWithDoor();
}

void EnemyDoor::describe(engine::Describer& d) {
    d.field("currentDoor", currentDoor);
    d.field("isClosing", isClosing);
}

void EnemyDoor::onTriggerEnter(engine::Collider& other) {
    if (isClosing || other.object().tag() != "head") return;
    currentDoor = &object();
    DoorSiders* side = object().getComponent<DoorSiders>();
    if (!side) return;
    touch(*side);
    isClosing = true;
    if (closing) stopSequence(closing);
    closing = startSequence(closeDoor());
}

engine::Sequence EnemyDoor::closeDoor() {
    co_await wait(kCloseDelay);
    // This is a plain second touch, not a close: with no locks left, a door found open is shut by
    // the first touch and opened by this one.
    if (currentDoor)
        if (DoorSiders* side = currentDoor->getComponent<DoorSiders>()) side->InteractWithDoor();
    isClosing = false;
}

} // namespace game
