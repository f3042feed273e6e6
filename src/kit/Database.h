#pragma once

#include "engine/memory/Ref.h"

#include <string>

namespace engine {
class Describer;
class SceneObject;
} // namespace engine

namespace kit {

// One item of the items database. Its id is the one items, doors and keys
// share; `handPosID` picks the inventory's hand position that holds it.
struct Database {
    std::string name;
    int id = 0;
    // The item's template object. The engine copies no objects yet, so the
    // inventory holds the taken object itself and keeps this for the record.
    engine::Ref<engine::SceneObject> itemTemplate;
    int handPosID = 0;
    // The item's model in the hand, as a share of its size in the world: a
    // key made big enough to be seen across a room is held at a key's size.
    float handScale = 1.0f;

    void describe(engine::Describer& d);
};

} // namespace kit
