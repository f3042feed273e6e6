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

    void describe(engine::Describer& d);
};

} // namespace kit
