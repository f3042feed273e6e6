/*
 * Checks the player's hand as a small state machine: it searches along the view, remembers the
 * last item found, picks it into a carry anchor and throws it again. The fixture runs one frame
 * after building the scene, so whatever lies ahead has been detected before a test begins. Tests
 * then turn the view or call the hand directly, and read the result from the crosshair, buttons,
 * hints, sounds and saved settings. The first pick and the first throw leave flags in those
 * settings, which decide whether the hand hints appear.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hand/HandScene.h"
#include "game/hand/ItemPick.h"
#include "game/hand/Player_Detection.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>

using engine::Vec3;

namespace {

const engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const std::string kBallHint = "Pick The Ball And Drop In a Ball Bucket";

class HandTest : public ::testing::Test {
protected:
    // Settings that the scene should find at its start must be written before this call, since it
    // builds the scene and already runs a frame.
    void start(const std::function<void(engine::Scene&)>& more = {}) {
        world.start([&](engine::Scene& s) {
            scene.build(s);
            if (more) more(s);
        });
        world.frames(1);
    }
    bool green() const { return scene.crosshair->color == kGreen; }
    bool pickShown() const { return scene.pickButton->activeSelf(); }
    // Gives "none" for an empty reference, so a failed comparison prints a readable name and
    // nothing null is followed.
    std::string piked() const {
        return scene.hand->ItemPiked ? scene.hand->ItemPiked->name() : "none";
    }

    TestWorld world;
    HandScene scene;
};

// InventoryItem is a plain block tagged "Item" without an ItemPick, which tells the tag apart from
// the component.
enum class Behind { Nothing, Wall, Item, InventoryItem };

struct TurnCase {
    const char* name;
    Behind behind;
    float distance;
    // What the hand shows once the view has left the ball for what is behind.
    bool pickShown;
    // Here true means the crosshair is green, and false that it is white.
    bool green;
    bool ballHint;
    // The name of the remembered item, which may no longer be the one in view.
    const char* piked;
};

// The view starts on the ball two units ahead, then turns round.
class CrosshairStates : public HandTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(CrosshairStates, turningFromTheBallShowsWhatIsNowUnderTheCrosshair) {
    const TurnCase& c = GetParam();
    start([&](engine::Scene& s) {
        scene.addItem(s, "Ball", {0.0f, HandScene::kEyeHeight, 2.0f}, 6);
        // Blocks stand on their position, so 0.1 below the eye puts the view ray inside them: the
        // wall spans heights 1.4 to 1.8 and the key 1.4 to 1.6, with the eye at 1.5.
        const Vec3 at{0.0f, HandScene::kEyeHeight - 0.1f, -c.distance};
        if (c.behind == Behind::Wall) scene.addBlock(s, "Wall", at, {3.0f, 0.4f, 0.2f});
        if (c.behind == Behind::Item) scene.addItem(s, "Cup", at, 2);
        if (c.behind == Behind::InventoryItem) scene.addBlock(s, "Key", at, Vec3(0.2f), "Item");
    });
    // The ball must be found first; otherwise the cases that expect nothing to change would prove
    // nothing.
    ASSERT_TRUE(green());
    ASSERT_EQ(scene.pickBall->text, kBallHint);
    scene.look({0.0f, 0.0f, -1.0f});
    world.frames(1);
    EXPECT_EQ(pickShown(), c.pickShown);
    EXPECT_EQ(green(), c.green);
    EXPECT_EQ(scene.crosshair->color, c.green ? kGreen : kWhite);
    EXPECT_EQ(scene.pickBall->text, c.ballHint ? kBallHint : "");
    EXPECT_EQ(piked(), c.piked);
}

// Reach ends somewhere between 4.5 and 5.5 units. A view that meets nothing in reach leaves the
// ball's state as it was, while a wall or the inventory item clears the button, colour and hint
// yet keeps the ball remembered. Another item in reach replaces the ball, and the ball hint goes
// with it.
INSTANTIATE_TEST_SUITE_P(
    Views, CrosshairStates,
    ::testing::Values(TurnCase{"emptySpace", Behind::Nothing, 0.0f, true, true, true, "Ball"},
                      TurnCase{"itemBeyondReach", Behind::Item, 5.5f, true, true, true, "Ball"},
                      TurnCase{"wallInReach", Behind::Wall, 3.0f, false, false, false, "Ball"},
                      TurnCase{"wallBeyondReach", Behind::Wall, 5.5f, true, true, true, "Ball"},
                      TurnCase{"itemInReach", Behind::Item, 4.5f, true, true, false, "Cup"},
                      TurnCase{"inventoryItem", Behind::InventoryItem, 2.0f, false, false, false,
                               "Ball"}),
    CaseName());

TEST_F(HandTest, theItemLookedAtLastIsPickedFromWhereItLiesIntoTheAnchorOfItsIndex) {
    game::ItemPick* cup = nullptr;
    start([&](engine::Scene& s) { cup = &scene.addItem(s, "Cup", {0.0f, HandScene::kEyeHeight, 2.0f}, 3); });
    // The view now meets nothing, so the pick has to work from the remembered cup.
    scene.look({0.0f, 0.0f, -1.0f});
    world.frames(1);
    scene.hand->PikBox();
    EXPECT_FALSE(scene.hand->isdetect);
    EXPECT_TRUE(scene.hand->ispikItem);
    EXPECT_TRUE(scene.pickSound->isPlaying());
    EXPECT_FALSE(pickShown());
    EXPECT_TRUE(scene.throwButton->activeSelf());
    // Index 3, given to addItem, selects carry[3].
    EXPECT_EQ(cup->object().parent(), scene.carry[3]);
    EXPECT_EQ(world.settings().getInt("FirtsGrab"), 1);
    // Picking must leave the throw's own flag alone.
    EXPECT_FALSE(world.settings().hasKey("FirtsAttack"));
}

// Detection is off while the hand is full: a wall under the view changes
// nothing until the item is thrown.
TEST_F(HandTest, whileCarryingTheCrosshairAndHintStayAsTheyWereAtThePick) {
    start([&](engine::Scene& s) {
        scene.addItem(s, "Ball", {0.0f, HandScene::kEyeHeight, 2.0f}, 6);
        scene.addBlock(s, "Wall", {0.0f, 1.0f, -2.0f}, {3.0f, 1.0f, 0.2f});
    });
    scene.hand->PikBox();
    scene.look({0.0f, 0.0f, -1.0f});
    world.frames(5);
    EXPECT_TRUE(green());
    EXPECT_EQ(scene.pickBall->text, kBallHint);
    scene.hand->ThrowBox();
    EXPECT_FALSE(scene.throwButton->activeSelf());
    EXPECT_TRUE(scene.hand->isdetect);
    EXPECT_FALSE(scene.hand->ispikItem);
    EXPECT_EQ(world.settings().getInt("FirtsAttack"), 1);
    // Searching resumes with the throw, and within this second the wall has taken the ball's place
    // under the crosshair.
    world.advance(1.0);
    EXPECT_FALSE(green());
    EXPECT_EQ(scene.pickBall->text, "");
}

// With nothing carried, the throw sound still plays, but the first-throw flag stays unset, so the
// attack hint is not used up by an empty throw.
TEST_F(HandTest, throwWithAnEmptyHandOnlyPlaysTheThrowSound) {
    start();
    scene.hand->ThrowBox();
    EXPECT_TRUE(scene.throwSound->isPlaying());
    EXPECT_TRUE(scene.hand->isdetect);
    EXPECT_FALSE(scene.hand->ispikItem);
    EXPECT_FALSE(world.settings().hasKey("FirtsAttack"));
}

// A pick with nothing found, or with an item broken since it was found,
// keeps the hand empty and searching.
TEST_F(HandTest, pickWithNothingPickableLeavesTheHandSearching) {
    start([&](engine::Scene& s) { scene.addItem(s, "Cup", {0.0f, HandScene::kEyeHeight, 2.0f}); });
    // The cup was found during the frame in start, and an item that breaks loses its tag in just
    // this way. The hand therefore still remembers an item it may no longer pick.
    world.scene().find("Cup")->setTag("Untagged");
    scene.hand->PikBox();
    EXPECT_TRUE(scene.hand->isdetect);
    EXPECT_FALSE(scene.hand->ispikItem);
    EXPECT_FALSE(scene.pickSound->isPlaying());
    EXPECT_FALSE(world.settings().hasKey("FirtsGrab"));
}

// The hand hint points at each button until it was first used, and the
// line under it shows with either hint.
TEST_F(HandTest, theHandHintsShowOnlyUntilTheFirstPickAndTheFirstThrow) {
    start([&](engine::Scene& s) { scene.addItem(s, "Cup", {0.0f, HandScene::kEyeHeight, 2.0f}); });
    EXPECT_TRUE(scene.grabHint->activeSelf());
    EXPECT_TRUE(scene.hintLine->activeSelf());
    scene.hand->PikBox();
    EXPECT_FALSE(scene.grabHint->activeSelf());
    EXPECT_TRUE(scene.attackHint->activeSelf());
    EXPECT_TRUE(scene.hintLine->activeSelf());
    scene.hand->ThrowBox();
    EXPECT_FALSE(scene.attackHint->activeSelf());
    EXPECT_FALSE(scene.hintLine->activeSelf());
    world.advance(2.0);
    // Puts the thrown cup back in front of the eye so that it is found a second time; the pick
    // button returns, but the hint must not.
    world.scene().find("Cup")->setPosition({0.0f, HandScene::kEyeHeight, 2.0f});
    scene.look({0.0f, 0.0f, 1.0f});
    world.frames(2);
    ASSERT_TRUE(pickShown());
    EXPECT_FALSE(scene.grabHint->activeSelf());
    EXPECT_FALSE(scene.hintLine->activeSelf());
}

TEST_F(HandTest, firstUseFlagsAlreadySetAreNeverWrittenAgain) {
    world.settings().setInt("FirtsGrab", 1);
    world.settings().setInt("FirtsAttack", 1);
    // Saving empties the list of unsaved keys, so a later write by the hand would show up in it at
    // the end.
    ASSERT_TRUE(world.settings().save());
    start([&](engine::Scene& s) { scene.addItem(s, "Cup", {0.0f, HandScene::kEyeHeight, 2.0f}); });
    ASSERT_TRUE(pickShown());
    EXPECT_FALSE(scene.grabHint->activeSelf());
    scene.hand->PikBox();
    scene.hand->ThrowBox();
    EXPECT_TRUE(world.settings().unsavedKeys().empty());
}

TEST_F(HandTest, aSecondJumpWithinTheSecondStillEndsOneSecondAfterTheFirst) {
    start();
    const engine::Animator& anim = *scene.hand->catAnim;
    scene.hand->CatJump(true);
    world.advance(0.5);
    scene.hand->CatJump(true);
    EXPECT_TRUE(anim.getBool("isJumping"));
    world.advance(0.55);
    EXPECT_FALSE(anim.getBool("isJumping"));
    scene.hand->CatJump(true);
    world.advance(0.5);
    EXPECT_FALSE(anim.getBool("isJumping")) << "reset by the second jump's call";
    scene.hand->CatJump(false);
    scene.hand->CatWalk(true);
    EXPECT_TRUE(anim.getBool("isWalking"));
    scene.hand->AttackCat();
    EXPECT_TRUE(anim.triggerSet("push"));
}

} // namespace
