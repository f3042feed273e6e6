/*
 * Tests how the player reaches things in the world: a ray from his camera finds what is ahead, the
 * circle and button show whether it can be used, and pressing "Interact" acts on it. The fixture
 * builds a reach scene with a door ahead, and tests put items, obstacles or an event panel between
 * the camera and that door. A press then travels from the input through the ray to the door, item
 * or event it met. The door doubles as a probe, since its state tells whether the ray got past
 * whatever stood in front.
 */
#include "kit/InteractionRay.h"

#include "engine/animation/Animator.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Describer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/doors/Door.h"
#include "game/interaction/InteractCallEvent.h"
#include "game/interaction/Item.h"
#include "game/interaction/ReachScene.h"
#include "game/level/GamePlayManager.h"
#include "kit/Inventory.h"
#include "kit/PlayerController.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::Scene;
using engine::SceneObject;
using Strings = std::vector<std::string>;

namespace {

class InteractionRayTest : public ::testing::Test {
protected:
    // The reach scene is built before `more` runs, so the callback can use its members and
    // addItem. The frame afterwards lets the ray make its first search.
    void start(const std::function<void(Scene&)>& more = {}) {
        world.start([&](Scene& s) {
            reach.build(s);
            if (more) more(s);
        });
        world.frames(1);
    }
    // Two frames, one with the button down and one with it up, so that a second call counts as a
    // new press and not as the same one held.
    void press() {
        world.engine().input().press("Interact");
        world.frames(1);
        world.engine().input().release("Interact");
        world.frames(1);
    }
    void faceAway() {
        reach.player->object().setRotation(
            glm::angleAxis(glm::radians(180.0f), engine::Vec3(0.0f, 1.0f, 0.0f)));
    }
    // The expectation inside makes every use of this helper also check that the button can be
    // pressed exactly when the circle is green.
    bool showsGreen() const {
        const bool green = reach.circle->sprite == reach.ray->greenCircle;
        EXPECT_EQ(reach.button->interactable, green) << "circle and button disagree";
        return green;
    }
    game::Door& door() { return *reach.doors.door; }

    TestWorld world;
    ReachScene reach;
};

// One frame after each turn is all the ray gets, so a result that lagged a frame behind the view
// would fail.
TEST_F(InteractionRayTest, circleAndButtonFollowTheViewInTheSameFrame) {
    start();
    EXPECT_TRUE(showsGreen());
    faceAway();
    world.frames(1);
    EXPECT_FALSE(showsGreen());
    EXPECT_EQ(reach.circle->sprite, reach.ray->whiteCircle);
    reach.player->object().setRotation(engine::kIdentity);
    world.frames(1);
    EXPECT_TRUE(showsGreen());
}

TEST_F(InteractionRayTest, pressingInteractTouchesTheDoorFromThePlayersSide) {
    start();
    press();
    EXPECT_EQ(door().state, game::Door::kOpenA);
    // Waits out the door's swing, with 0.1 seconds to spare, so the second press meets a door at
    // rest.
    world.advance(DoorScene::kSwingSeconds + 0.1);
    press();
    EXPECT_EQ(door().state, game::Door::kClosed);
}

TEST_F(InteractionRayTest, nothingIsInReachWhileThePlayerIsLocked) {
    start();
    // A locked player stops the ray's search as well as the press: the circle turns white although
    // the door is still straight ahead.
    reach.player->locked = true;
    world.frames(1);
    EXPECT_FALSE(showsGreen());
    press();
    EXPECT_EQ(door().state, game::Door::kClosed);
}

struct ObstacleCase {
    const char* name;
    bool trigger;
    bool doorInReach;
};

class RayObstacle : public InteractionRayTest,
                    public ::testing::WithParamInterface<ObstacleCase> {};

TEST_P(RayObstacle, triggerZonesAreLookedThroughAndWallsAreNot) {
    start([](Scene& s) {
        SceneObject& obstacle = s.createObject("Obstacle");
        // At the camera's height and one unit ahead, the box spans z 0.9 to 1.1 and lies across
        // the ray to the door.
        obstacle.setPosition({0.0f, DoorScene::position().y, 1.0f});
        auto& box = obstacle.addComponent<engine::BoxCollider>();
        box.size = {2.0f, 2.0f, 0.2f};
        box.isTrigger = GetParam().trigger;
    });
    EXPECT_EQ(showsGreen(), GetParam().doorInReach);
}

INSTANTIATE_TEST_SUITE_P(Between, RayObstacle,
                         ::testing::Values(ObstacleCase{"zone", true, true},
                                           ObstacleCase{"wall", false, false}),
                         CaseName());

// Using the key takes two presses: the first unlocks the door and spends the key, and the second
// opens it.
TEST_F(InteractionRayTest, theKeyInHandUnlocksTheDoorAndLeavesTheHandWithoutOpening) {
    game::Item* key = nullptr;
    // The key is created ten units away and then handed straight to the inventory, so the first
    // press meets the door and not the key.
    start([&](Scene& s) { key = &reach.addItem(s, "Key", ReachScene::kDoorKey, 10.0f); });
    door().locked = true;
    ASSERT_TRUE(reach.inventory->AddItem(ReachScene::kDoorKey, key->object()));
    // A Ref reads as empty once its object is destroyed, so it can be tested after the press where
    // a plain pointer would dangle.
    const engine::Ref<SceneObject> keyObject = &key->object();
    press();
    EXPECT_FALSE(door().locked);
    EXPECT_EQ(door().state, game::Door::kClosed);
    EXPECT_EQ(soundsPlaying(world.engine()), Strings{"unlock"});
    EXPECT_FALSE(reach.inventory->heldItemID());
    EXPECT_FALSE(reach.inventory->hasItem(ReachScene::kDoorKey));
    EXPECT_FALSE(keyObject);
    press();
    EXPECT_EQ(door().state, game::Door::kOpenA);
}

TEST_F(InteractionRayTest, aLockedDoorRefusesAnotherItemAndTheItemStaysInHand) {
    game::Item* phone = nullptr;
    start([&](Scene& s) { phone = &reach.addItem(s, "Phone", ReachScene::kPhone, 10.0f); });
    door().locked = true;
    // Put directly into the hand, as a press would first have to pick it up. Its id is not the
    // door's, so the door must refuse it.
    reach.inventory->AddItem(ReachScene::kPhone, phone->object());
    world.log.clear();
    press();
    EXPECT_TRUE(door().locked);
    EXPECT_TRUE(world.log.contains("Locked"));
    EXPECT_EQ(reach.inventory->heldItemID(), ReachScene::kPhone);
}

TEST_F(InteractionRayTest, anItemTouchedGoesIntoTheHandOutOfTheRaysWay) {
    game::Item* phone = nullptr;
    start([&](Scene& s) {
        // At 1.5 units the phone is nearer than the door and is the first thing the ray meets.
        phone = &reach.addItem(s, "Phone", ReachScene::kPhone, 1.5f);
        phone->pickupSound = &s.engine().audio().addClip("pickup", 0.5f);
    });
    press();
    EXPECT_EQ(reach.inventory->heldItemID(), ReachScene::kPhone);
    EXPECT_EQ(phone->object().parent(), reach.hand);
    // The hand hangs in front of the camera, so a collider left on could stop the ray at the
    // carried item itself.
    EXPECT_FALSE(phone->object().getComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(soundsPlaying(world.engine()), Strings{"pickup"});
    // With the item gone from view the door behind it is what the ray finds.
    press();
    EXPECT_EQ(door().state, game::Door::kOpenA);
}

// Expected results right after the item is taken; UICall is tested separately at the end of the
// case.
struct ReportCase {
    const char* name;
    int id;
    bool sellMessageShown;
    bool controlsShown;
};

class ItemReport : public InteractionRayTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(ItemReport, theMessageBoardHearsOfEveryItemTaken) {
    game::Item* item = nullptr;
    SceneObject* sellMessage = nullptr;
    SceneObject* control = nullptr;
    engine::Animator* animation = nullptr;
    start([&](Scene& s) {
        item = &reach.addItem(s, GetParam().name, GetParam().id, 1.5f);
        // Given a tag of its own first, so that the change to "Untagged" can be seen.
        item->object().setTag("Interact");
        animation = &item->object().addComponent<engine::Animator>();
        // Disabled beforehand, so finding it enabled shows that taking the item switched it on.
        animation->setEnabled(false);
        sellMessage = &s.createObject("SellMessage");
        sellMessage->setActive(false);
        control = &s.createObject("CrouchButton");
        reach.doors.board->sellMessage = sellMessage;
        reach.doors.board->UI = {control};
    });
    press();
    EXPECT_EQ(sellMessage->activeSelf(), GetParam().sellMessageShown);
    EXPECT_EQ(control->activeSelf(), GetParam().controlsShown);
    EXPECT_EQ(animation->enabled(), !GetParam().controlsShown);
    EXPECT_EQ(item->object().tag(), "Untagged");
    // Taking the book hides the controls and starts its animator; UICall then brings the controls
    // back. After the phone they are shown already, and the call must leave them so.
    item->UICall();
    EXPECT_TRUE(control->activeSelf());
}

// The phone brings up the sell message and keeps the controls. The book does neither, which shows
// that the item's id decides the board's answer.
INSTANTIATE_TEST_SUITE_P(Items, ItemReport,
                         ::testing::Values(ReportCase{"Phone", ReachScene::kPhone, true, true},
                                           ReportCase{"Book", ReachScene::kBook, false, false}),
                         CaseName());

// Writes down the operations an event calls.
class Journal : public engine::Component {
public:
    std::vector<std::string> calls;
    // Events call operations by name, so these strings must match the ones listed in
    // interactEvent.
    void describe(engine::Describer& d) override {
        d.operation("First", &Journal::First);
        d.operation("Second", &Journal::Second);
    }
    void First() { calls.push_back("First"); }
    void Second() { calls.push_back("Second"); }
};

TEST_F(InteractionRayTest, anInteractionEventRunsItsActionsInOrder) {
    Journal* journal = nullptr;
    game::InteractCallEvent* event = nullptr;
    start([&](Scene& s) {
        SceneObject& panel = s.createObject("Panel");
        panel.setPosition({0.0f, DoorScene::position().y, 1.5f});
        panel.addComponent<engine::BoxCollider>().size = engine::Vec3(0.5f);
        journal = &panel.addComponent<Journal>();
        event = &panel.addComponent<game::InteractCallEvent>();
        // "Second" comes first and appears twice, so neither sorting nor dropping repeats could
        // give the expected journal.
        event->interactEvent = {{journal, "Second"}, {journal, "First"}, {journal, "Second"}};
    });
    press();
    EXPECT_EQ(journal->calls, (Strings{"Second", "First", "Second"}));
    // An empty event must be harmless: the journal keeps its three entries, nothing is logged, and
    // the panel still shields the door from the press.
    event->interactEvent.clear();
    world.log.clear();
    press();
    EXPECT_EQ(journal->calls.size(), 3u);
    EXPECT_TRUE(world.log.lines().empty());
    EXPECT_EQ(door().state, game::Door::kClosed);
}

} // namespace
