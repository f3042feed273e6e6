/*
 * Picks the thing under the player's view and passes the interact press on to it. Each update()
 * casts first and stores the result in target_, then sets the circle and the button from it, and
 * reads the press last, so the press acts on the target just shown. The player controller asks for
 * the same target before it hides him, which is why awake() hands it this ray.
 */
#include "kit/InteractionRay.h"

#include "engine/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Describer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kit/Interactable.h"
#include "kit/Inventory.h"
#include "kit/PlayerController.h"
#include "services/TouchInput.h"

namespace kit {

namespace {

// Trigger zones between the eye and a door are looked through; a few are plenty.
constexpr int kMaxZonesPassed = 4;
constexpr float kStepPast = 0.01f;

// Climbs from the hit object to its root, so a collider on a child part still finds the component
// on its parent. The nearest enabled one wins; a disabled one is passed over and the climb goes
// on.
Interactable* interactableOn(const engine::SceneObject& hit) {
    for (const engine::SceneObject* o = &hit; o; o = o->parent())
        for (const auto& component : o->components())
            if (auto* found = dynamic_cast<Interactable*>(component.get());
                found && found->isActiveAndEnabled())
                return found;
    return nullptr;
}

} // namespace

void InteractionRay::describe(engine::Describer& d) {
    d.field("player", player);
    d.field("inventory", inventory);
    d.field("reach", reach);
    d.field("layerMask", layerMask);
    d.field("interactionCircle", interactionCircle);
    d.field("greenCircle", greenCircle);
    d.field("whiteCircle", whiteCircle);
    d.field("interactButton", interactButton);
    d.operation("Interact", &InteractionRay::Interact);
}

void InteractionRay::awake() {
    if (player) player->crosshair = this;
}

void InteractionRay::update() {
    target_ = lookForTarget();
    showTarget(target_.get() != nullptr);
    if (engine().input().pressedThisFrame(services::TouchInput::kInteract)) Interact();
}

void InteractionRay::Interact() {
    Interactable* touched = target_.get();
    if (!touched) return;
    Inventory* hands = inventory.get();
    const std::optional<int> key = touched->keyNeeded();
    // An empty hand gives nullopt, and two empty optionals compare equal, so `key` itself must be
    // tested too. With the wrong item or none, the press goes on to interact().
    if (key && hands && hands->heldItemID() == key) {
        touched->unlock();
        hands->RemoveHeldItem();
        return;
    }
    touched->interact(hands);
}

// Door sides are trigger zones, so the ray sees triggers, but only those that
// carry something to touch stop it.
Interactable* InteractionRay::lookForTarget() const {
    if (player && player->locked) return nullptr;
    const engine::SceneObject& eye = player && player->camera ? *player->camera
                                     : player                 ? player->object()
                                                              : object();
    engine::PhysicsWorld& physics = engine().physics();
    engine::Vec3 origin = eye.position();
    const engine::Vec3 direction = eye.forward();
    float left = reach;
    Interactable* found = nullptr;
    for (int pass = 0; pass <= kMaxZonesPassed && left > 0.0f; ++pass) {
        const auto hit = physics.raycast(origin, direction, left, layerMask,
                                         engine::PhysicsWorld::Triggers::Stop);
        if (!hit || !hit->object) break;
        found = interactableOn(*hit->object);
        // A solid hit ends the search even with nothing to touch on it, so nothing is reached
        // through a wall.
        if (found || !hit->collider->isTrigger) break;
        origin += direction * (hit->distance + kStepPast);
        // What a zone used up comes off the reach: with 2.5 to go and a zone at 1.0, the next ray
        // starts 1.01 further on and has 1.49 left.
        left -= hit->distance + kStepPast;
    }
    return found;
}

void InteractionRay::showTarget(bool found) {
    if (interactionCircle) interactionCircle->sprite = found ? greenCircle : whiteCircle;
    if (interactButton) interactButton->interactable = found;
}

} // namespace kit
