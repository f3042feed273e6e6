/*
 * Takes objects from a small room into a player's Inventory and checks what becomes of the object
 * itself: its parent, its physics components, whether it is active and its drawn size. Each test
 * makes its objects with lying(), passes them to AddItem under an id from the ItemsDatabase and
 * then selects, removes or drops them. The last test needs no world and checks the database's own
 * fields.
 */
#include "kit/Inventory.h"

#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "kit/ItemsDatabase.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>

using engine::Scene;
using engine::SceneObject;

namespace {

// A body with one hand position and a database of a torch (hand 0), a key
// (hand 0, held at a quarter of its size) and a ladder with a hand position
// the body does not have.
class InventoryTest : public ::testing::Test {
protected:
    static constexpr int kTorch = 4;
    // Zero is an ordinary id here, so an inventory that took 0 to mean an empty hand would fail
    // the tests with the key.
    static constexpr int kKey = 0;
    static constexpr int kLadder = 9;

    void SetUp() override {
        world.start([this](Scene& s) {
            auto& database = s.createObject("Items").addComponent<kit::ItemsDatabase>();
            // The number after the null pointer is an index into handPositions. The body has index
            // 0 only, so the ladder's 3 finds no hand. The key alone sets a hand size; the others
            // keep the default.
            database.items = {{"Torch", kTorch, nullptr, 0},
                              {"Key", kKey, nullptr, 0, 0.25f},
                              {"Ladder", kLadder, nullptr, 3}};
            SceneObject& body = s.createObject("Player");
            hand = &s.createObject("Hand", &body);
            hand->setLocalPosition({0.3f, 1.2f, 0.4f});
            inventory = &body.addComponent<kit::Inventory>();
            inventory->database = &database;
            inventory->handPositions = {hand};
        });
    }
    // A dynamic box lying in the room.
    SceneObject& lying(const std::string& name) {
        SceneObject& object = world.scene().createObject(name);
        object.setPosition({2.0f, 0.0f, 2.0f});
        object.addComponent<engine::BoxCollider>();
        object.addComponent<engine::Rigidbody>();
        return object;
    }

    TestWorld world;
    SceneObject* hand = nullptr;
    kit::Inventory* inventory = nullptr;
};

// Both the collider and the rigidbody are switched off but stay on the object, so that a drop can
// switch them on again.
TEST_F(InventoryTest, aTakenItemSitsAtItsHandPositionOutOfThePhysics) {
    SceneObject& torch = lying("Torch");
    ASSERT_TRUE(inventory->AddItem(kTorch, torch));
    EXPECT_EQ(torch.parent(), hand);
    EXPECT_EQ(torch.position(), hand->position());
    EXPECT_FALSE(torch.getComponent<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(torch.getComponent<engine::Rigidbody>()->enabled());
    EXPECT_EQ(inventory->heldItem(), &torch);
}

TEST_F(InventoryTest, theNextItemPocketsTheHeldOneUntilItIsSelectedAgain) {
    SceneObject& torch = lying("Torch");
    SceneObject& key = lying("Key");
    inventory->AddItem(kTorch, torch);
    inventory->AddItem(kKey, key);
    // The item taken last is the one in hand. The torch is made inactive rather than lost, and
    // selecting it swaps the two: the key is then hidden but still owned.
    EXPECT_EQ(inventory->heldItemID(), kKey);
    EXPECT_FALSE(torch.activeSelf());
    inventory->SelectItem(kTorch);
    EXPECT_TRUE(torch.activeSelf());
    EXPECT_FALSE(key.activeSelf());
    EXPECT_TRUE(inventory->hasItem(kKey));
}

TEST_F(InventoryTest, anItemTheDatabaseDoesNotKnowIsLeftWhereItLies) {
    SceneObject& stone = lying("Stone");
    // Refused before anything is changed: the stone keeps its place and its collider, and the hand
    // stays empty.
    EXPECT_FALSE(inventory->AddItem(42, stone));
    EXPECT_TRUE(
        world.log.contains("Inventory Player: the items database has no item 42 for Stone"));
    EXPECT_EQ(stone.parent(), nullptr);
    EXPECT_TRUE(stone.getComponent<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(inventory->heldItemID());
}

TEST_F(InventoryTest, anItemWithoutItsHandPositionIsHeldAtTheBody) {
    SceneObject& ladder = lying("Ladder");
    // A missing hand position is no reason to refuse. The item is taken, the log says so, and the
    // body's own object becomes its parent.
    EXPECT_TRUE(inventory->AddItem(kLadder, ladder));
    EXPECT_TRUE(
        world.log.contains("Inventory Player: no hand position 3 for Ladder; held at the body"));
    EXPECT_EQ(ladder.parent(), &inventory->object());
}

TEST_F(InventoryTest, theSameObjectIsTakenOnce) {
    SceneObject& torch = lying("Torch");
    inventory->AddItem(kTorch, torch);
    EXPECT_FALSE(inventory->AddItem(kTorch, torch));
    // One removal must leave no torch behind; had the second AddItem stored another entry, hasItem
    // would still find it.
    inventory->RemoveHeldItem();
    EXPECT_FALSE(inventory->hasItem(kTorch));
}

TEST_F(InventoryTest, aDroppedItemStaysWhereItWasAndTakesPartInPhysicsAgain) {
    SceneObject& torch = lying("Torch");
    inventory->AddItem(kTorch, torch);
    // Read while the torch hangs from the hand. Losing its parent must not turn the local position
    // into a world one, which would make it jump.
    const engine::Vec3 inHand = torch.position();
    inventory->DropHeldItem();
    EXPECT_EQ(torch.parent(), nullptr);
    EXPECT_EQ(torch.position(), inHand);
    EXPECT_TRUE(torch.getComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(torch.getComponent<engine::Rigidbody>()->enabled());
    EXPECT_FALSE(inventory->hasItem(kTorch));
    EXPECT_EQ(inventory->heldItem(), nullptr);
    // A second drop with nothing in hand must leave the torch on the floor as it is.
    inventory->DropHeldItem();
    EXPECT_EQ(torch.parent(), nullptr) << "an empty hand drops nothing";
}

TEST_F(InventoryTest, anItemIsHeldAtItsHandSizeAndDroppedAtItsSizeInTheWorld) {
    SceneObject& key = lying("Key");
    // Added before the item is taken, because taking it is what changes the scale.
    auto& look = key.addComponent<engine::Renderer>();
    look.scale = 1.5f;
    inventory->AddItem(kKey, key);
    // The hand size multiplies the object's own scale: 1.5 * 0.25 = 0.375. Dropping brings back
    // 1.5, not 1.
    EXPECT_FLOAT_EQ(look.scale, 0.375f);
    inventory->DropHeldItem();
    EXPECT_FLOAT_EQ(look.scale, 1.5f);
}

TEST(ItemsDatabase, refusesAHandSizeOfNothing) {
    kit::ItemsDatabase database;
    // The first item is valid, so the index in the message shows which entry was refused. The
    // bound is strict: 0 itself is not allowed.
    database.items = {{"Key", 0, nullptr, 0, 1.0f}, {"Ghost", 1, nullptr, 0, 0.0f}};
    const engine::Refusal refusal = database.checkFields();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal.reason(), "items[1].handScale: expected more than 0, got 0");
}

} // namespace
