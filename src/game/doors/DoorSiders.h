#pragma once

#include "engine/memory/Ref.h"
#include "kit/Interactable.h"

namespace game {

class Door;

// One side of a door: a touch here opens the door away from this side, or
// closes it. Holding the key of a locked door, the touch unlocks it instead.
class DoorSiders : public kit::Interactable {
public:
    // 0 is side A, any other number side B.
    int doorSideID = 0;
    engine::Ref<Door> genDoor;

    void describe(engine::Describer& d) override;

    void InteractWithDoor();

    void interact(kit::Inventory* inventory) override;
    std::optional<int> keyNeeded() const override;
    void unlock() override;

    // The side's zone, side A blue and side B green.
    void drawDebug(engine::DebugShapes& shapes) const override;
};

} // namespace game
