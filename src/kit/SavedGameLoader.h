#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace kit {

class Interactable;
class Inventory;
class Lockable;
class PlayerController;

// Keeps a level between runs. `Save` writes, under "<saveName>/<object path>/…",
// each door's state and lock count, the player's place and view, which of
// `items` he carries and which of `shownObjects` are shown, and commits them
// with whatever else was set in one go; the level start (or `Load`) puts back
// all that has a saved entry. A carried item comes back by being taken again,
// so the level hears of it as of any other pick-up; it is saved under the
// path it had when the level started, not the hand it went to.
class SavedGameLoader : public engine::Component {
public:
    std::vector<engine::Ref<Lockable>> doors;
    engine::Ref<PlayerController> player;
    engine::Ref<Inventory> inventory;
    // In the order they are taken back, which is the order a player can take them in.
    std::vector<engine::Ref<Interactable>> items;
    std::vector<engine::Ref<engine::SceneObject>> shownObjects;
    std::string saveName = "SavedGame";
    bool loadOnStart = true;

    void describe(engine::Describer& d) override;

    void Save();
    void Load();

protected:
    void start() override;

private:
    void saveDoors();
    void loadDoors();
    void savePlayer();
    void loadPlayer();
    void saveItems();
    void loadItems();
    void saveShownObjects();
    void loadShownObjects();
    std::string key(const engine::SceneObject& owner, std::string_view value) const;
    std::string key(std::string_view path, std::string_view value) const;

    // The paths of `items` as the level started.
    std::vector<std::string> itemPaths_;
};

} // namespace kit
