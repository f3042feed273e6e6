/*
 * Sorts one scene's objects in a single pass into the lists a player steers by, and answers
 * whether a point lies in a zone to keep out of. Way points are gathered after that pass, because
 * the zones that rule some of them out must all be known first. Positions of doorways, refuges and
 * zones are copied as they stand at reading time, while doors, items and hiding places are kept as
 * references.
 */
#include "app/autoplay/HouseMap.h"

#include "engine/navigation/NavMesh.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Systems.h"
#include "engine/physics/BoxCollider.h"
#include "game/doors/Door.h"
#include "game/interaction/Item.h"
#include "game/mother/Enemy.h"
#include "game/mother/StealthCues.h"
#include "game/watchers/FatherEyeies.h"
#include "game/watchers/TV.h"
#include "kit/HidingPlace.h"

#include <algorithm>

namespace app {

namespace {

// Kept clear of the father's zones by this much.
constexpr float kFatherMargin = 0.5f;
// A doorway has the mesh this near its middle.
constexpr float kOnTheWay = 0.5f;

// The margin is added to the half size, so it applies on both sides: a box 2 wide gets a half of
// 1.5 and becomes an area 3 wide.
HouseMap::Area areaOf(const engine::SceneObject& object, const engine::BoxCollider& box) {
    const engine::Vec3 middle = object.position() + box.center;
    const engine::Vec3 half = box.size * 0.5f + engine::Vec3(kFatherMargin);
    return {middle - half, middle + half};
}

} // namespace

// Height plays no part, and a point exactly on the edge counts as inside.
bool HouseMap::Area::contains(const engine::Vec3& point) const {
    return point.x >= low.x && point.x <= high.x && point.z >= low.z && point.z <= high.z;
}

HouseMap HouseMap::read(const engine::Scene& scene) {
    HouseMap map;
    for (const auto& owned : scene.objects()) {
        engine::SceneObject& object = *owned;
        if (auto* door = object.getComponent<game::Door>()) {
            map.doors.emplace_back(door);
            // Flattened before it is normalized, so that the way across has length one on the
            // floor plan.
            engine::Vec3 across = object.forward();
            across.y = 0.0f;
            // A cupboard's door is no way through.
            if (scene.engine().navMesh().nearestPoint(object.position(), kOnTheWay))
                map.doorways.push_back({object.position(), glm::normalize(across), door});
        }
        if (auto* item = object.getComponent<game::Item>()) map.items.emplace_back(item);
        if (auto* place = object.getComponent<kit::HidingPlace>())
            map.hidingPlaces.emplace_back(place);
        if (object.getComponent<game::Enemy>()) map.mother = &object;
        if (auto* cues = object.getComponent<game::StealthCues>()) map.cues = cues;
        if (object.tag() == "lvlComplete") map.exit = &object;
        const bool watcher =
            object.getComponent<game::FatherEyeies>() || object.getComponent<game::TV>();
        if (auto* box = object.getComponent<engine::BoxCollider>(); watcher && box)
            map.fatherWatches.push_back(areaOf(object, *box));
    }
    // The mother's way points stand in every room.
    if (const engine::SceneObject* points = scene.find("House/WayPoints"))
        for (const engine::SceneObject* point : points->children())
            map.refuges.push_back(point->position());
    // Without this a refuge could lie in a zone that chooseRefuge would turn down anyway, and
    // roomToSearch would send him there.
    std::erase_if(map.refuges,
                  [&map](const engine::Vec3& point) { return map.watchedByFather(point); });
    return map;
}

bool HouseMap::watchedByFather(const engine::Vec3& point) const {
    return std::ranges::any_of(fatherWatches,
                               [&point](const Area& area) { return area.contains(point); });
}

} // namespace app
