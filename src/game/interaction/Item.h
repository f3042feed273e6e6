#pragma once

#include "engine/memory/Ref.h"
#include "kit/Interactable.h"

#include <string>

namespace engine {
struct AudioClip;
}

namespace game {

// An item the player can take. Touched, it goes into his inventory with its
// pick-up sound, and the level's message board is told of it.
class Item : public kit::Interactable {
public:
    // The item that woke last.
    static engine::Ref<Item> instance;

    int itemID = 0;
    std::string itemName;
    const engine::AudioClip* pickupSound = nullptr;

    void describe(engine::Describer& d) override;

    // Animation events: the end of the item's animation gives the controls back.
    void UICall();
    void CallCutSfx();

    void interact(kit::Inventory* inventory) override;

protected:
    void awake() override;
};

} // namespace game
