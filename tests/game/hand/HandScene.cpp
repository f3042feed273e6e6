/*
 * Builds the world in which the hand's tests run: a floor, an eye with camera and carry places,
 * the buttons and hint objects, and a Player_Detection wired to all of them. build() comes first,
 * because addItem() uses the clips and look() the eye it creates. addItem() and addBlock() then
 * place things to pick up or to stand in the way, and look() turns the eye towards them.
 */
#include "game/hand/HandScene.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/math/Rotation.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Systems.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hand/ItemPick.h"
#include "game/hand/Player_Detection.h"
#include "game/level/GameControll.h"

#include <fmt/format.h>

using engine::SceneObject;
using engine::Vec3;

namespace {

// Starts the object inactive, so a test that finds it active knows the hand has shown it.
SceneObject& hidden(engine::Scene& s, const char* name) {
    SceneObject& o = s.createObject(name);
    o.setActive(false);
    return o;
}

engine::AudioSource& source(engine::Scene& s, const char* name, const char* clip) {
    auto& audio = s.createObject(name).addComponent<engine::AudioSource>();
    audio.clip = &s.engine().audio().addClip(clip, 0.3f);
    return audio;
}

} // namespace

void HandScene::build(engine::Scene& s) {
    // Placed at -0.2 with a thickness of 0.2, so its upper face lies at height 0 and other heights
    // can be read as distance from the floor.
    addBlock(s, "Floor", {0.0f, -0.2f, 0.0f}, {40.0f, 0.2f, 40.0f});
    eye = &s.createObject("Eye");
    eye->setPosition({0.0f, kEyeHeight, 0.0f});
    eye->addComponent<engine::Camera>();
    // The seven places share one spot right of, below and ahead of the eye. As its children they
    // turn with it, so a carried item's place follows look().
    for (int i = 0; i < 7; ++i) {
        carry[i] = &s.createObject(fmt::format("Carry{}", i), eye);
        carry[i]->setLocalPosition({0.3f, -0.3f, 0.6f});
    }
    pickButton = &hidden(s, "PickButton");
    throwButton = &hidden(s, "ThrowButton");
    grabHint = &hidden(s, "GrabHand");
    attackHint = &hidden(s, "AttackHand");
    hintLine = &hidden(s, "HintHand");
    crosshair = &s.createObject("Crosshair").addComponent<engine::Image>();
    pickSound = &source(s, "PickSound", "pick");
    throwSound = &source(s, "ThrowSound", "throw");
    // Both clips last five seconds, far longer than the 0.3 of the pick and throw sounds.
    hitClip = &s.engine().audio().addClip("hitMother", 5.0f);
    dropClip = &s.engine().audio().addClip("drop", 5.0f);

    SceneObject& controller = s.createObject("Controller");
    pickBall = &controller.addComponent<engine::Text>();
    // A known starting text, so a change of the hint line can be told from no change.
    pickBall->text = "before";
    // Only its ball hint line is used: a controller that never starts.
    auto& control = controller.addComponent<game::GameControll>();
    control.setEnabled(false);
    control.pick_ball = pickBall;
    // Set by hand because this controller is disabled. The pointer is shared by the whole program,
    // so each build() directs it to the controller of its own scene.
    game::GameControll::instance = &control;

    SceneObject& handObject = s.createObject("Hand");
    auto& animator = handObject.addComponent<engine::Animator>();
    animator.parameters = {{"isWalking", "bool"}, {"isJumping", "bool"}, {"push", "trigger"}};
    hand = &handObject.addComponent<game::Player_Detection>();
    hand->catAnim = &animator;
    // Appended in order, so the positions in ItemPikPos match the indices of carry.
    for (SceneObject* anchor : carry)
        hand->ItemPikPos.emplace_back(anchor);
    hand->ItemPikBtn = pickButton;
    hand->ItemThrowBtn = throwButton;
    hand->Grab_Hand = grabHint;
    hand->Attack_Hand = attackHint;
    hand->Hint_Hand = hintLine;
    hand->Crosshair = crosshair;
    hand->PickSound = pickSound;
    hand->throwSound = throwSound;
}

// Makes a 0.2 cube with a body, its own source and a child "Model". The position is the cube's
// centre, so one resting on the floor belongs at height 0.1. The returned component can still be
// adjusted before the next frame.
game::ItemPick& HandScene::addItem(engine::Scene& s, const std::string& name, const Vec3& position,
                                   int index) {
    SceneObject& item = s.createObject(name);
    item.setTag("Item");
    item.setPosition(position);
    item.addComponent<engine::BoxCollider>().size = Vec3(0.2f);
    item.addComponent<engine::Rigidbody>();
    item.addComponent<engine::AudioSource>();
    auto& pick = item.addComponent<game::ItemPick>();
    pick.item_index = index;
    pick.HitMotherFx = hitClip;
    pick.DropSoundFx = dropClip;
    s.createObject("Model", &item);
    return pick;
}

// The position is the middle of the block's underside, not its centre: the collider is raised by
// half its height, so a block of height 2 placed at 0 reaches from 0 to 2. It has no body.
SceneObject& HandScene::addBlock(engine::Scene& s, const std::string& name, const Vec3& position,
                                 const Vec3& size, const std::string& tag) {
    SceneObject& block = s.createObject(name);
    block.setTag(tag);
    block.setPosition(position);
    auto& box = block.addComponent<engine::BoxCollider>();
    box.size = size;
    box.center = {0.0f, size.y / 2.0f, 0.0f};
    return block;
}

// Changes the eye's rotation alone; its place stays as it was.
void HandScene::look(const Vec3& direction) {
    eye->setRotation(engine::lookRotation(direction));
}
