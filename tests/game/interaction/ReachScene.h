#pragma once

#include "game/doors/DoorScene.h"

#include <string>

namespace engine {
class Button;
class Image;
class Scene;
class SceneObject;
} // namespace engine

namespace game {
class Item;
}

namespace kit {
class Inventory;
class InteractionRay;
class PlayerController;
} // namespace kit

// The player at the origin facing the door of a DoorScene, his camera at the
// door's height, with his inventory (one hand position under the camera),
// an items database and the interaction ray with its circle and button.
struct ReachScene {
    static constexpr int kDoorKey = 7;
    static constexpr int kPhone = 3;
    static constexpr int kBook = 5;

    void build(engine::Scene& scene);
    // An item with a solid box `distance` ahead of the camera.
    game::Item& addItem(engine::Scene& scene, const std::string& name, int id, float distance);

    DoorScene doors;
    kit::PlayerController* player = nullptr;
    engine::SceneObject* camera = nullptr;
    engine::SceneObject* hand = nullptr;
    kit::Inventory* inventory = nullptr;
    kit::InteractionRay* ray = nullptr;
    engine::Image* circle = nullptr;
    engine::Button* button = nullptr;
};
