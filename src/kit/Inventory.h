#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {
struct AudioClip;
}

namespace kit {

class ItemsDatabase;

// What the player carries: the items he took, in the order he took them,
// one of them in his hand. A taken item goes to the hand position its
// database record names, at the size the record gives it there, and stops
// taking part in physics; the others wait hidden in his pocket.
class Inventory : public engine::Component {
public:
    engine::Ref<ItemsDatabase> database;
    // Anchors under the camera; a record's `handPosID` picks one.
    std::vector<engine::Ref<engine::SceneObject>> handPositions;

    void describe(engine::Describer& d) override;

    // Takes `item`, whose id is `id`, into the hand; the item held before
    // goes into the pocket. False, with a warning, when the database has no
    // record of `id`; false when `item` was taken already.
    bool AddItem(int id, engine::SceneObject& item, const engine::AudioClip* pickupSound = nullptr);
    // Takes the item of `id` out of the pocket into the hand.
    void SelectItem(int id);
    // The item in hand is used up: it leaves the inventory, the hand empty.
    void RemoveHeldItem();
    // The item in hand falls where it is: it leaves the inventory and takes
    // part in physics again, the hand empty.
    void DropHeldItem();

    bool hasItem(int id) const;
    // Whether `item` itself is one of those he carries.
    bool holds(const engine::SceneObject& item) const;
    // None while the hand is empty.
    std::optional<int> heldItemID() const;
    engine::SceneObject* heldItem() const;

private:
    struct Entry {
        int id;
        engine::Ref<engine::SceneObject> object;
        // Its model's scale in the world, given back when it leaves the hand.
        float worldScale;
    };

    std::optional<std::size_t> indexOf(int id) const;
    // Takes the held entry out of the inventory at its size in the world;
    // its item, none when it is gone.
    engine::SceneObject* takeOutHeld();
    void hold(std::optional<std::size_t> index);
    void putInHand(engine::SceneObject& item, int handPosID);

    std::vector<Entry> items_;
    std::optional<std::size_t> held_;
};

} // namespace kit
