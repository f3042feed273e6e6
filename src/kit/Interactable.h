#pragma once

#include "engine/object/Component.h"

#include <optional>

namespace kit {

class Inventory;

// Something the interaction ray can touch: a door side, an item, a lock, an
// editor-bound action. The ray looks for one on the object under the view
// and its parents, and relays the interact button to it.
class Interactable : public engine::Component {
public:
    // The player pressed interact while looking at this; `inventory` is his,
    // null when the level gave him none.
    virtual void interact(Inventory* inventory) = 0;
    // The item id that unlocks this right now; none when nothing is locked.
    virtual std::optional<int> keyNeeded() const { return std::nullopt; }
    // The player touched it holding the key it needed. The ray then takes
    // the key out of his hand and does not also interact.
    virtual void unlock() {}
};

} // namespace kit
