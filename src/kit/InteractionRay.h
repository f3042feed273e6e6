#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"
#include "engine/physics/PhysicsLayers.h"

#include <string>

namespace engine {
class Button;
class Image;
} // namespace engine

namespace kit {

class Interactable;
class Inventory;
class PlayerController;

// The player's reach: each frame a ray from his camera looks for something
// to interact with, the interaction circle turns green and the interact
// button comes on while it finds one, white and off while not. A press of
// "Interact" then touches what it found, or unlocks it with the key in hand;
// the player hides only while it finds nothing.
class InteractionRay : public engine::Component {
public:
    // The ray starts at its camera; nothing is in reach while it is locked.
    engine::Ref<PlayerController> player;
    engine::Ref<Inventory> inventory;
    float reach = 2.5f;
    int layerMask = engine::kDefaultRaycastLayers;
    engine::Ref<engine::Image> interactionCircle;
    std::string greenCircle = "CircleGreen";
    std::string whiteCircle = "CircleWhite";
    engine::Ref<engine::Button> interactButton;

    void describe(engine::Describer& d) override;

    // Touches what is under the view this frame.
    void Interact();
    // What the last check found; null when nothing.
    Interactable* target() const { return target_.get(); }

protected:
    void awake() override;
    void update() override;

private:
    Interactable* lookForTarget() const;
    void showTarget(bool found);

    engine::Ref<Interactable> target_;
};

} // namespace kit
