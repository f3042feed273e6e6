/*
 * Turns the snapshot of each listed door into two integers in the settings store, and back again.
 * Saving and loading build their keys the same way, so an entry is found again only while the save
 * name and the door's object path are what they were at saving. Empty door references are passed
 * over both ways.
 */
#include "kit/SavedGameLoader.h"

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"
#include "engine/settings/Settings.h"
#include "kit/Lockable.h"

namespace kit {

namespace {
constexpr int kClosed = 0;
constexpr int kOpenB = 2;
} // namespace

void SavedGameLoader::describe(engine::Describer& d) {
    d.field("doors", doors);
    d.field("saveName", saveName);
    d.field("loadOnStart", loadOnStart);
    d.operation("Save", &SavedGameLoader::Save);
    d.operation("Load", &SavedGameLoader::Load);
}

void SavedGameLoader::start() {
    if (loadOnStart) Load();
}

void SavedGameLoader::Save() {
    engine::Settings& store = settings();
    for (const engine::Ref<Lockable>& door : doors) {
        if (!door) continue;
        const Lockable::Snapshot now = door->snapshot();
        store.setInt(key(*door, "state"), now.state);
        store.setInt(key(*door, "locksCount"), now.locksCount);
    }
    store.save();
}

void SavedGameLoader::Load() {
    const engine::Settings& store = settings();
    for (const engine::Ref<Lockable>& door : doors) {
        if (!door) continue;
        const std::string stateKey = key(*door, "state");
        const std::string locksKey = key(*door, "locksCount");
        // A door needs both values; with one missing it keeps the state it already has.
        if (!store.hasKey(stateKey) || !store.hasKey(locksKey)) continue;
        const Lockable::Snapshot saved{store.getInt(stateKey), store.getInt(locksKey)};
        // A stored state of 3 is logged and leaves this door alone, while the loop goes on to the
        // next one.
        if (saved.state < kClosed || saved.state > kOpenB) {
            engine::Log::warning("SavedGameLoader {}: {} holds {}, not a door state; door left as "
                                 "it is",
                                 object().path(), stateKey, saved.state);
            continue;
        }
        door->restore(saved);
    }
}

std::string SavedGameLoader::key(const Lockable& door, const char* value) const {
    return saveName + "/" + door.object().path() + "/" + value;
}

} // namespace kit
