#pragma once

#include "engine/math/Math.h"
#include "engine/memory/Ref.h"

#include <vector>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine
namespace game {
class Door;
class Item;
class StealthCues;
} // namespace game
namespace kit {
class HidingPlace;
}

namespace app {

// What a player learns of the house by looking round it once: where the
// doors, the keys, the hiding places, the rooms and the way out are, and
// the father's corner to keep out of. Read from the scene when it starts.
struct HouseMap {
    // An upright box on the floor plan.
    struct Area {
        engine::Vec3 low;
        engine::Vec3 high;
        bool contains(const engine::Vec3& point) const;
    };

    // A doorway's middle and the way across it.
    struct Doorway {
        engine::Vec3 middle;
        engine::Vec3 across;
        engine::Ref<game::Door> door;
    };

    std::vector<engine::Ref<game::Door>> doors;
    std::vector<Doorway> doorways;
    std::vector<engine::Ref<game::Item>> items;
    std::vector<engine::Ref<kit::HidingPlace>> hidingPlaces;
    // Places to go to when the mother comes: the rooms' corners she walks to.
    std::vector<engine::Vec3> refuges;
    std::vector<Area> fatherWatches;
    engine::Ref<engine::SceneObject> exit;
    engine::Ref<engine::SceneObject> mother;
    // The HUD's stealth cues, for a player who knows her only from them.
    engine::Ref<game::StealthCues> cues;

    static HouseMap read(const engine::Scene& scene);
    bool watchedByFather(const engine::Vec3& point) const;
};

} // namespace app
