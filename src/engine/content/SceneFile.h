#pragma once

#include "engine/refusal/Refusal.h"

#include <filesystem>
#include <string>

namespace engine {

class Scene;

// Builds a scene from its file in the assets folder:
//
//   { "objects": [
//       { "name": "Player", "tag": "Player", "layer": 0, "active": true,
//         "position": [0, 0, 0], "rotation": [0, 90, 0], "parent": "House/Rooms",
//         "components": [ { "type": "PlayerController", "enabled": true,
//                           "lookSensitivity": 50.0, "camera": "Player/Camera",
//                           "enemy": "Mother#Enemy" } ] } ] }
//
// Objects are created in file order; "parent" is the path of an object listed
// earlier, and "position" and "rotation" (Euler degrees, see Euler.h) are the
// pose under it. Only "name" is required: the tag defaults to "Untagged", the
// layer (0 to 31) to 0, "active" and a component's "enabled" to true. Every
// other key of a component names one of its described fields:
//   int, float, bool, string   JSON numbers (ints integral, 32-bit), true/false, text
//   Vec3, Quat, Color          [x, y, z], Euler degrees [x, y, z], [r, g, b, a]
//   audio clip                 the clip's name in the clip library, or null
//   reference                  "House/Doors/Door3" (that object, or its first component
//                              that fits the field), "Mother#Enemy" (the first Enemy on
//                              Mother) or null
//   list, record               a JSON array, a JSON object of the record's fields
// Every object and component is created before any field is filled, so a
// reference may name an object further down the file; once all are filled,
// each component checks its fields against the rest of the scene (a
// navigation mesh's cells against the boxes it is built from). An optional top-level
// "floorPlan" ({"map": "house.txt", "root": "House", ...}, see FloorPlan.h)
// draws the house from the maps folder beside the scenes folder before the
// file's own objects are made, so they may sit under and refer to it.
class SceneFile {
public:
    // Fills `scene`, which must not be started yet; none or one line naming the
    // file, the object and the field that was refused:
    //   GamePlay.json: House/Doors/Door3: Door.keyID: expected an integer, got "two"
    // A refused scene is half built and must be thrown away unstarted.
    static Refusal build(const std::filesystem::path& file, Scene& scene);
};

} // namespace engine
