/*
 * Moves items between the world, the hand and the pocket. items_ holds what is carried and held_
 * is an index into it, empty or in range, so whatever erases from the list must reset it, as
 * takeOutHeld() does. AddItem() turns off the item's physics, hangs it on an anchor and scales it.
 * Using and dropping both go through takeOutHeld(), which gives the scale back, and then either
 * destroy the item or return it to the world.
 */
#include "kit/Inventory.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/Describer.h"
#include "engine/render/Renderer.h"
#include "kit/ItemsDatabase.h"

#include <algorithm>

namespace kit {

namespace {

// A carried item neither falls nor blocks the player's rays and steps; a
// dropped one does both again.
void takePartInPhysics(engine::SceneObject& object, bool takesPart) {
    for (const auto& component : object.components())
        if (dynamic_cast<engine::Collider*>(component.get()) ||
            dynamic_cast<engine::Rigidbody*>(component.get()))
            component->setEnabled(takesPart);
    for (engine::SceneObject* child : object.children())
        takePartInPhysics(*child, takesPart);
}

// The item's model scaled by `share`; its scale before.
float rescale(engine::SceneObject& item, float share) {
    // Without a renderer nothing is scaled, and the 1 returned is not used later, as takeOutHeld()
    // looks for a renderer too. A model at 2 with a share of 0.5 is shown at 1, and 2 is kept for
    // the way back.
    auto* look = item.getComponent<engine::Renderer>();
    if (!look) return 1.0f;
    const float before = look->scale;
    look->scale = before * share;
    return before;
}

} // namespace

void Inventory::describe(engine::Describer& d) {
    d.field("database", database);
    d.field("handPositions", handPositions);
    d.operation("SelectItem", &Inventory::SelectItem);
    d.operation("RemoveHeldItem", &Inventory::RemoveHeldItem);
    d.operation("DropHeldItem", &Inventory::DropHeldItem);
}

bool Inventory::AddItem(int id, engine::SceneObject& item, const engine::AudioClip* pickupSound) {
    const Database* record = database ? database->find(id) : nullptr;
    if (!record) {
        engine::Log::warning("Inventory {}: the items database has no item {} for {}",
                             object().path(), id, item.path());
        return false;
    }
    const auto taken = std::find_if(items_.begin(), items_.end(),
                                    [&item](const Entry& entry) { return entry.object == &item; });
    // Both refusals come before any change, so a refused item keeps its place, parent and physics.
    if (taken != items_.end()) return false;
    // Played before putInHand() moves the item, so it sounds where the item lay.
    if (pickupSound) engine().audio().playClipAtPoint(*pickupSound, item.position());
    takePartInPhysics(item, false);
    putInHand(item, record->handPosID);
    items_.push_back({id, &item, rescale(item, record->handScale)});
    hold(items_.size() - 1);
    return true;
}

void Inventory::SelectItem(int id) {
    if (const std::optional<std::size_t> index = indexOf(id)) hold(index);
}

void Inventory::RemoveHeldItem() {
    if (engine::SceneObject* used = takeOutHeld()) used->destroy();
}

void Inventory::DropHeldItem() {
    engine::SceneObject* dropped = takeOutHeld();
    if (!dropped) return;
    dropped->setParent(nullptr);
    takePartInPhysics(*dropped, true);
}

bool Inventory::hasItem(int id) const {
    return indexOf(id).has_value();
}

bool Inventory::holds(const engine::SceneObject& item) const {
    return std::any_of(items_.begin(), items_.end(),
                       [&item](const Entry& entry) { return entry.object == &item; });
}

std::optional<int> Inventory::heldItemID() const {
    if (!held_) return std::nullopt;
    return items_[*held_].id;
}

engine::SceneObject* Inventory::heldItem() const {
    return held_ ? items_[*held_].object.get() : nullptr;
}

// Where two items share an id, the one taken first is found.
std::optional<std::size_t> Inventory::indexOf(int id) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].id == id) return i;
    return std::nullopt;
}

engine::SceneObject* Inventory::takeOutHeld() {
    if (!held_) return nullptr;
    engine::SceneObject* item = heldItem();
    // The old scale lives in the entry, so it has to be given back before the erase.
    if (auto* look = item ? item->getComponent<engine::Renderer>() : nullptr)
        look->scale = items_[*held_].worldScale;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(*held_));
    // The erase moves later entries down one: of three items with index 1 held, the old third now
    // sits at 1. Clearing the index keeps it from becoming the held item.
    held_.reset();
    return item;
}

void Inventory::hold(std::optional<std::size_t> index) {
    // Choosing the item already in hand must not hide it, hence the comparison.
    if (held_ && held_ != index)
        if (engine::SceneObject* pocketed = items_[*held_].object.get()) pocketed->setActive(false);
    held_ = index;
    if (engine::SceneObject* inHand = heldItem()) inHand->setActive(true);
}

void Inventory::putInHand(engine::SceneObject& item, int handPosID) {
    const bool known = handPosID >= 0 && static_cast<std::size_t>(handPosID) < handPositions.size();
    engine::SceneObject* anchor =
        known ? handPositions[static_cast<std::size_t>(handPosID)].get() : nullptr;
    // With two anchors, ids 0 and 1 are valid; -1, 2 or an anchor that is gone lead to the body,
    // so the item is still taken.
    if (!anchor) {
        engine::Log::warning("Inventory {}: no hand position {} for {}; held at the body",
                             object().path(), handPosID, item.path());
        anchor = &object();
    }
    item.setParent(anchor, false);
    item.setLocalPosition(engine::Vec3(0.0f));
    item.setLocalRotation(engine::kIdentity);
}

} // namespace kit
