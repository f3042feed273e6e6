/*
 * Runs the pick and throw cycle of one hand and the screen elements that go with it. While
 * isdetect is set, each update casts a ray and keeps the item it finds in ItemPiked and that
 * item's index in tmp_index. PikBox reads both, stops the detection and sets ispikItem; ThrowBox
 * lets the item go and starts the detection again. The button methods also drive the hand hints,
 * which depend on the stored first-use settings. The cat methods only pass on animation
 * parameters.
 */
#include "game/hand/Player_Detection.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflection/Describer.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/SceneRefs.h"
#include "game/hand/ItemPick.h"
#include "game/hand/MainCamera.h"
#include "game/level/FlowKeys.h"
#include "game/level/GameControll.h"

namespace game {

namespace {

constexpr float kReach = 5.0f;
// The item_index whose item brings up the bucket hint while it is in view.
constexpr int kBallIndex = 6;
constexpr const char* kBallHint = "Pick The Ball And Drop In a Ball Bucket";
const engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The throwable on `object`; none on an inventory item, which is only tagged alike.
ItemPick* throwableOn(const engine::SceneObject& object) {
    if (object.tag() != "Item") return nullptr;
    return object.getComponent<ItemPick>();
}

} // namespace

engine::Ref<Player_Detection> Player_Detection::instance;

void Player_Detection::describe(engine::Describer& d) {
    d.field("rayOrigin", rayOrigin);
    d.field("cam", cam);
    d.field("catAnim", catAnim);
    d.field("ItemPikPos", ItemPikPos);
    d.field("ItemPiked", ItemPiked);
    d.field("ItemPikBtn", ItemPikBtn);
    d.field("ItemThrowBtn", ItemThrowBtn);
    d.field("Attack_Hand", Attack_Hand);
    d.field("Grab_Hand", Grab_Hand);
    d.field("Hint_Hand", Hint_Hand);
    d.field("Crosshair", Crosshair);
    d.field("PickSound", PickSound);
    d.field("throwSound", throwSound);
    d.field("isdetect", isdetect);
    d.field("ispikItem", ispikItem);
    d.field("tmp_index", tmp_index);

    d.operation("PikBox", &Player_Detection::PikBox);
    d.operation("ThrowBox", &Player_Detection::ThrowBox);
    d.operation("ItemPikBtnStatus", &Player_Detection::ItemPikBtnStatus);
    d.operation("ItemThrowBtnStatus", &Player_Detection::ItemThrowBtnStatus);
    d.operation("GrabHandAnim", &Player_Detection::GrabHandAnim);
    d.operation("AttackHandAnim", &Player_Detection::AttackHandAnim);
    d.operation("CatWalk", &Player_Detection::CatWalk);
    d.operation("CatJump", &Player_Detection::CatJump);
    d.operation("ResetJump", &Player_Detection::ResetJump);
    d.operation("AttackCat", &Player_Detection::AttackCat);
}

void Player_Detection::awake() {
    if (!instance) instance = this;
}

void Player_Detection::start() {
    // Looked up once here; if the scene has no active camera at this point, cam stays empty and
    // detect does nothing.
    if (!cam) cam = mainCamera(object().scene());
    isdetect = true;
}

void Player_Detection::update() {
    if (isdetect) detect();
}

// Nothing hit leaves the buttons, the crosshair and the hint as they were,
// so an item looked at before stays the one the pick button takes.
void Player_Detection::detect() {
    if (!cam) return;
    rayOrigin = cam->position();
    hit = engine().physics().raycast(rayOrigin, cam->forward(), kReach);
    if (!hit) return;
    ItemPick* item = hit->object ? throwableOn(*hit->object) : nullptr;
    if (!item) {
        // A hit that has a collider but no throwable hides the button yet keeps the last item;
        // only a hit without a collider forgets it.
        if (!hit->collider) ItemPiked = nullptr;
        return showNoItem();
    }
    // Stored together with tmp_index below, since PikBox uses the index to choose the anchor for
    // this very item.
    ItemPiked = &item->object();
    ItemPikBtnStatus(true);
    tmp_index = item->item_index;
    setPickBall(tmp_index == kBallIndex);
    if (Crosshair) Crosshair->color = kGreen;
}

void Player_Detection::showNoItem() {
    ItemPikBtnStatus(false);
    if (Crosshair) Crosshair->color = kWhite;
    setPickBall(false);
}

void Player_Detection::setPickBall(bool ball) {
    if (GameControll::instance && GameControll::instance->pick_ball)
        GameControll::instance->pick_ball->text = ball ? kBallHint : "";
}

// The item found last, wherever the view has gone since; nothing while the
// hand is full or when it has been broken or left play meanwhile.
void Player_Detection::PikBox() {
    // The tag and component are looked up again, because the item may have changed since the ray
    // found it.
    ItemPick* item = ItemPiked && !ispikItem ? throwableOn(*ItemPiked) : nullptr;
    if (!item) return;
    // An item with index 2 goes to entry 2 of ItemPikPos. This is settled before any state
    // changes, so a missing anchor leaves the hand empty and still detecting.
    engine::SceneObject* carry = entryAt(ItemPikPos, tmp_index);
    if (!carry)
        return engine::Log::warning("Player_Detection: {} has no carry position {}",
                                    item->object().path(), tmp_index);
    // With the ray stopped, looking at another item cannot replace ItemPiked while this one is
    // carried, and ThrowBox finds the right one.
    isdetect = false;
    ispikItem = true;
    if (PickSound) PickSound->play();
    item->PikBox(*carry);
    ItemPikBtnStatus(false);
    markFirstUse(flowkeys::kFirstGrab);
    ItemThrowBtnStatus(true);
}

// The sound plays even when the hand is empty; everything after it needs a carried item.
void Player_Detection::ThrowBox() {
    if (throwSound) throwSound->play();
    if (!ispikItem) return;
    ItemThrowBtnStatus(false);
    markFirstUse(flowkeys::kFirstAttack);
    // The item may have left play while it was carried; the hand is freed below either way, so
    // picking can go on.
    if (ItemPick* item = ItemPiked ? ItemPiked->getComponent<ItemPick>() : nullptr)
        item->ThrowBox();
    isdetect = true;
    ispikItem = false;
}

void Player_Detection::ItemPikBtnStatus(bool en) {
    setShown(ItemPikBtn, en);
    if (en)
        GrabHandAnim();
    else
        showHint(Grab_Hand, false);
}

void Player_Detection::ItemThrowBtnStatus(bool en) {
    setShown(ItemThrowBtn, en);
    if (en)
        AttackHandAnim();
    else
        showHint(Attack_Hand, false);
}

void Player_Detection::GrabHandAnim() {
    // Zero, also the value before anything was stored, means the button was never used. PikBox and
    // ThrowBox store 1, which keeps the hint away from then on.
    showHint(Grab_Hand, settings().getInt(flowkeys::kFirstGrab) == 0);
}

void Player_Detection::AttackHandAnim() {
    showHint(Attack_Hand, settings().getInt(flowkeys::kFirstAttack) == 0);
}

void Player_Detection::showHint(const engine::Ref<engine::SceneObject>& hand, bool shown) {
    setShown(hand, shown);
    // Worked out from both hands after the change, so hiding one hand does not take the hint line
    // from the other.
    setShown(Hint_Hand,
             (Grab_Hand && Grab_Hand->activeSelf()) || (Attack_Hand && Attack_Hand->activeSelf()));
}

void Player_Detection::markFirstUse(std::string_view key) {
    if (settings().getInt(key) == 0) settings().setInt(key, 1);
}

void Player_Detection::CatWalk(bool en) {
    if (catAnim) catAnim->setBool("isWalking", en);
}

void Player_Detection::CatJump(bool en) {
    // Only the start of a jump matters here; its end comes from the timed ResetJump one second
    // later, not from a call with false.
    if (!en) return;
    if (catAnim) catAnim->setBool("isJumping", true);
    invoke("ResetJump", 1.0f);
}

void Player_Detection::ResetJump() {
    if (catAnim) catAnim->setBool("isJumping", false);
}

void Player_Detection::AttackCat() {
    if (catAnim) catAnim->setTrigger("push");
}

} // namespace game
