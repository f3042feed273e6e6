/*
 * Builds the scene for the reach tests on top of a door scene: an items database, a player with a
 * camera and a hand, and the interaction ray with its circle and button. The parts are created
 * before the ray so that it can be given pointers to them.
 */
#include "game/interaction/ReachScene.h"

#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/interaction/Item.h"
#include "kit/InteractionRay.h"
#include "kit/Inventory.h"
#include "kit/ItemsDatabase.h"
#include "kit/PlayerController.h"

using engine::SceneObject;

void ReachScene::build(engine::Scene& s) {
    doors.build(s);
    auto& database = s.createObject("Items").addComponent<kit::ItemsDatabase>();
    database.items = {
        {"Key", kDoorKey, nullptr, 0}, {"Phone", kPhone, nullptr, 0}, {"Book", kBook, nullptr, 0}};

    SceneObject& body = s.createObject("Player");
    body.setTag("Player");
    body.addComponent<engine::CapsuleCollider>().radius = 0.3f;
    player = &body.addComponent<kit::PlayerController>();
    // The camera is a child of the body and the hand a child of the camera, so turning the player
    // turns the view and the carried item with it.
    camera = &s.createObject("Camera", &body);
    camera->setLocalPosition({0.0f, DoorScene::position().y, 0.0f});
    player->camera = camera;
    hand = &s.createObject("Hand", camera);
    hand->setLocalPosition({0.3f, -0.3f, 0.5f});
    inventory = &body.addComponent<kit::Inventory>();
    inventory->database = &database;
    inventory->handPositions = {hand};

    circle = &s.createObject("Circle").addComponent<engine::Image>();
    button = &s.createObject("InteractButton").addComponent<engine::Button>();
    ray = &body.addComponent<kit::InteractionRay>();
    ray->player = player;
    ray->inventory = inventory;
    ray->interactionCircle = circle;
    ray->interactButton = button;
}

game::Item& ReachScene::addItem(engine::Scene& s, const std::string& name, int id, float distance) {
    SceneObject& object = s.createObject(name);
    // The camera stands at x and z zero, so `distance` is simply z. The 0.2 box reaches 0.1 to
    // either side: at 1.5 its near face is at 1.4.
    object.setPosition({0.0f, DoorScene::position().y, distance});
    object.addComponent<engine::BoxCollider>().size = engine::Vec3(0.2f);
    auto& item = object.addComponent<game::Item>();
    item.itemID = id;
    item.itemName = name;
    return item;
}
