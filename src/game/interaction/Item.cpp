/*
 * Moves a touched item into the inventory and then reports it to the level's manager, while two
 * operations bound by name pass calls on to the level and sound managers.
 */
#include "game/interaction/Item.h"

#include "engine/reflection/Describer.h"
#include "game/audio/SoundManager.h"
#include "game/level/GamePlayManager.h"
#include "kit/Inventory.h"

namespace game {

engine::Ref<Item> Item::instance;

void Item::describe(engine::Describer& d) {
    d.field("itemID", itemID);
    d.field("itemName", itemName);
    d.field("pickupSound", pickupSound);
    d.operation("UICall", &Item::UICall);
    d.operation("CallCutSfx", &Item::CallCutSfx);
}

void Item::awake() {
    instance = this;
}

void Item::UICall() {
    if (GamePlayManager::Instance) GamePlayManager::Instance->UIControll(true);
}

void Item::CallCutSfx() {
    if (SoundManager::Instance) SoundManager::Instance->PlayOneShot("CutSfx");
}

// The kit's inventory knows no message board, so the item that went into it
// reports itself.
void Item::interact(kit::Inventory* inventory) {
    // The null test must precede AddItem, which is called through the pointer; when that returns
    // false, nothing is shown for the item.
    if (!inventory || !inventory->AddItem(itemID, object(), pickupSound)) return;
    if (GamePlayManager::Instance) GamePlayManager::Instance->ITemPickShow(object(), itemID);
}

} // namespace game
