#pragma once

#include "engine/object/OperationBinding.h"
#include "kit/Interactable.h"

#include <vector>

namespace game {

// Runs the actions bound to it in the scene file when the player touches
// its object.
class InteractCallEvent : public kit::Interactable {
public:
    std::vector<engine::OperationBinding> interactEvent;

    void describe(engine::Describer& d) override;

    void InteractCall();

    void interact(kit::Inventory*) override { InteractCall(); }
};

} // namespace game
