#pragma once

#include "engine/memory/Ref.h"
#include "kit/Interactable.h"

namespace kit {

class Lockable;

// A padlock or a board on a door. Touching it takes it off: it disappears
// and the door has one lock less.
class Lock : public Interactable {
public:
    engine::Ref<Lockable> door;

    void describe(engine::Describer& d) override;

    // Once only, however often it is called.
    void RemoveLock();

    void interact(Inventory* inventory) override;

private:
    bool removed_ = false;
};

} // namespace kit
