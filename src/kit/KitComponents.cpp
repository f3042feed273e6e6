/*
 * Binds each concrete kit component to the name it is looked up by.
 */
#include "kit/KitComponents.h"

#include "engine/object/SceneObject.h"
#include "engine/reflection/ComponentRegistry.h"
#include "kit/CollisionSound.h"
#include "kit/Footsteps.h"
#include "kit/HidingPlace.h"
#include "kit/InteractionRay.h"
#include "kit/Inventory.h"
#include "kit/ItemsDatabase.h"
#include "kit/Lock.h"
#include "kit/LookAtControl.h"
#include "kit/PlayerController.h"
#include "kit/SavedGameLoader.h"
#include "kit/SlidingPuzzle.h"

namespace kit {

// A new component needs its header above and a line here. Changing a string cuts off scenes that
// use the old name. Interactable, Lockable and NoiseListener have no line, as their pure virtual
// methods keep them from being created.
void registerKitComponents(engine::ComponentRegistry& registry) {
    registry.add<PlayerController>("PlayerController");
    registry.add<HidingPlace>("HidingPlace");
    registry.add<Inventory>("Inventory");
    registry.add<ItemsDatabase>("ItemsDatabase");
    registry.add<InteractionRay>("InteractionRay");
    registry.add<Lock>("Lock");
    registry.add<SlidingPuzzle>("SlidingPuzzle");
    registry.add<CollisionSound>("CollisionSound");
    registry.add<Footsteps>("Footsteps");
    registry.add<SavedGameLoader>("SavedGameLoader");
    registry.add<LookAtControl>("LookAtControl");
}

} // namespace kit
