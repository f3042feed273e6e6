/*
 * Ties a touch zone to its Door: a touch passes on doorSideID, while the key question and the
 * unlocking go to the same genDoor; with none set, they do nothing.
 */
#include "game/doors/DoorSiders.h"

#include "engine/object/DebugShapes.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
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

// Only the locked flag asks for a key. A door held by locksCount alone gives nullopt here and is
// left to refuse in InteractDoor.
std::optional<int> DoorSiders::keyNeeded() const {
    if (!genDoor || !genDoor->locked) return std::nullopt;
    return genDoor->keyID;
}

void DoorSiders::unlock() {
    if (genDoor) genDoor->UnlockDoor();
}

void DoorSiders::drawDebug(engine::DebugShapes& shapes) const {
    constexpr engine::Color kSideA{0.2f, 0.5f, 1.0f, 1.0f};
    constexpr engine::Color kSideB{0.2f, 1.0f, 0.5f, 1.0f};
    if (const auto* zone = object().getComponent<engine::Collider>())
        zone->drawShape(shapes, doorSideID == 0 ? kSideA : kSideB);
}

} // namespace game
