#include "game/doors/DoorSiders.h"

#include "engine/reflection/Describer.h"
#include "game/doors/Door.h"

namespace game {

void DoorSiders::describe(engine::Describer& d) {
    d.field("doorSideID", doorSideID);
    d.field("genDoor", genDoor);
    d.operation("InteractWithDoor", &DoorSiders::InteractWithDoor);
}

void DoorSiders::InteractWithDoor() {
    if (genDoor) genDoor->InteractDoor(doorSideID);
}

void DoorSiders::interact(kit::Inventory*) {
    InteractWithDoor();
}

std::optional<int> DoorSiders::keyNeeded() const {
    if (!genDoor || !genDoor->locked) return std::nullopt;
    return genDoor->keyID;
}

void DoorSiders::unlock() {
    if (genDoor) genDoor->UnlockDoor();
}

} // namespace game
