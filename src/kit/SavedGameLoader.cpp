/*
 * Copies the state of doors, player, items and shown objects into the settings store and back,
 * with a saving and a loading half that meet only through the strings `key` builds. Those strings
 * hold an object's path, so an entry is found again only while the object keeps that path and
 * `saveName` stays the same. Items differ: their paths are noted once in `start`, before anything
 * is loaded, and both halves walk that list in step with `items`. Empty references are passed over
 * on both sides.
 */
#include "kit/SavedGameLoader.h"

#include "engine/log/Log.h"
#include "engine/math/Euler.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"
#include "engine/settings/Settings.h"
#include "kit/Interactable.h"
#include "kit/Inventory.h"
#include "kit/Lockable.h"
#include "kit/PlayerController.h"

#include <algorithm>
#include <fmt/format.h>

namespace kit {

namespace {
// The lowest and the highest door state a load accepts, both included.
constexpr int kClosed = 0;
constexpr int kOpenB = 2;
} // namespace

void SavedGameLoader::describe(engine::Describer& d) {
    d.field("doors", doors);
    d.field("player", player);
    d.field("inventory", inventory);
    d.field("items", items);
    d.field("shownObjects", shownObjects);
    d.field("saveName", saveName);
    d.field("loadOnStart", loadOnStart);
    d.operation("Save", &SavedGameLoader::Save);
    d.operation("Load", &SavedGameLoader::Load);
}

void SavedGameLoader::start() {
    // An empty reference still adds an entry, so that `itemPaths_[i]` stays the path of
    // `items[i]`.
    for (const engine::Ref<Interactable>& item : items)
        itemPaths_.push_back(item ? item->object().path() : std::string());
    // Comes after the paths are noted: `loadItems` stops at the end of `itemPaths_`, so with an
    // empty list it would take nothing back.
    if (loadOnStart) Load();
}

void SavedGameLoader::Save() {
    saveDoors();
    savePlayer();
    saveItems();
    saveShownObjects();
    settings().save();
}

// Taking an item back runs its normal interaction, which may touch the level, so doors and player
// follow it and their saved values have the last word.
void SavedGameLoader::Load() {
    loadShownObjects();
    loadItems();
    loadDoors();
    loadPlayer();
}

void SavedGameLoader::saveDoors() {
    engine::Settings& store = settings();
    for (const engine::Ref<Lockable>& door : doors) {
        if (!door) continue;
        const Lockable::Snapshot now = door->snapshot();
        store.setInt(key(door->object(), "state"), now.state);
        store.setInt(key(door->object(), "locksCount"), now.locksCount);
    }
}

void SavedGameLoader::loadDoors() {
    const engine::Settings& store = settings();
    for (const engine::Ref<Lockable>& door : doors) {
        if (!door) continue;
        const std::string stateKey = key(door->object(), "state");
        const std::string locksKey = key(door->object(), "locksCount");
        // A snapshot needs both numbers, so a door with only one entry keeps its present state.
        if (!store.hasKey(stateKey) || !store.hasKey(locksKey)) continue;
        const Lockable::Snapshot saved{store.getInt(stateKey), store.getInt(locksKey)};
        // States 0 to 2 pass; a stored 3 or -1 is logged and never reaches `restore`, and the loop
        // goes on with the next door.
        if (saved.state < kClosed || saved.state > kOpenB) {
            engine::Log::warning("SavedGameLoader {}: {} holds {}, not a door state; door left as "
                                 "it is",
                                 object().path(), stateKey, saved.state);
            continue;
        }
        door->restore(saved);
    }
}

void SavedGameLoader::savePlayer() {
    if (!player) return;
    engine::Settings& store = settings();
    const engine::SceneObject& body = player->object();
    const engine::Vec3 at = body.position();
    store.setFloat(key(body, "x"), at.x);
    store.setFloat(key(body, "y"), at.y);
    store.setFloat(key(body, "z"), at.z);
    // Only the body's yaw and the camera's pitch are kept; loading sets the other angles to zero.
    store.setFloat(key(body, "yaw"), engine::toEulerDegrees(body.rotation()).y);
    if (player->camera)
        store.setFloat(key(body, "pitch"),
                       engine::toEulerDegrees(player->camera->localRotation()).x);
}

void SavedGameLoader::loadPlayer() {
    if (!player) return;
    const engine::Settings& store = settings();
    engine::SceneObject& body = player->object();
    const std::string x = key(body, "x"), y = key(body, "y"), z = key(body, "z");
    // The position needs all three coordinates, while yaw and pitch below are each restored alone.
    if (store.hasKey(x) && store.hasKey(y) && store.hasKey(z))
        body.setPosition({store.getFloat(x), store.getFloat(y), store.getFloat(z)});
    const std::string yaw = key(body, "yaw");
    if (store.hasKey(yaw))
        body.setRotation(engine::fromEulerDegrees({0.0f, store.getFloat(yaw), 0.0f}));
    const std::string pitch = key(body, "pitch");
    if (player->camera && store.hasKey(pitch)) {
        // The limits of the present player win: with `maxPitch` at 60, a saved 80 comes back as
        // 60. `std::clamp` needs `minPitch` to be no greater than `maxPitch`.
        const float degrees = std::clamp(store.getFloat(pitch), player->minPitch, player->maxPitch);
        player->camera->setLocalRotation(engine::fromEulerDegrees({degrees, 0.0f, 0.0f}));
    }
}

void SavedGameLoader::saveItems() {
    engine::Settings& store = settings();
    // Items not carried, or all of them without an inventory, are written as 0, which replaces a 1
    // from an earlier save.
    for (std::size_t i = 0; i < items.size() && i < itemPaths_.size(); ++i)
        if (const Interactable* item = items[i].get())
            store.setInt(key(itemPaths_[i], "taken"),
                         inventory && inventory->holds(item->object()) ? 1 : 0);
}

void SavedGameLoader::loadItems() {
    if (!inventory) return;
    const engine::Settings& store = settings();
    for (std::size_t i = 0; i < items.size() && i < itemPaths_.size(); ++i) {
        Interactable* item = items[i].get();
        // An item already held is passed over, so a second `Load` does not interact with it again.
        if (item && store.getInt(key(itemPaths_[i], "taken")) == 1 &&
            !inventory->holds(item->object()))
            item->interact(inventory.get());
    }
}

void SavedGameLoader::saveShownObjects() {
    engine::Settings& store = settings();
    for (const engine::Ref<engine::SceneObject>& shown : shownObjects)
        if (shown) store.setInt(key(*shown, "shown"), shown->activeSelf() ? 1 : 0);
}

void SavedGameLoader::loadShownObjects() {
    const engine::Settings& store = settings();
    for (const engine::Ref<engine::SceneObject>& shown : shownObjects) {
        if (!shown) continue;
        const std::string shownKey = key(*shown, "shown");
        // Without an entry the object stays as it is; with one, 1 shows it and any other number
        // hides it.
        if (store.hasKey(shownKey)) shown->setActive(store.getInt(shownKey) == 1);
    }
}

std::string SavedGameLoader::key(const engine::SceneObject& owner, std::string_view value) const {
    return key(owner.path(), value);
}

// With `saveName` "SavedGame", path "Hall/Door" and value "state" this gives
// "SavedGame/Hall/Door/state"; two objects with equal paths would share one entry.
std::string SavedGameLoader::key(std::string_view path, std::string_view value) const {
    return fmt::format("{}/{}/{}", saveName, path, value);
}

} // namespace kit
