/*
 * Checks how the level's manager, reached as story.board, reacts to picked items: it counts keys,
 * frees doors, swaps the messages and hides or returns the controls. Tests hand an item straight
 * to ITemPickShow, with no player involved, and then advance the clock where a message or panel is
 * timed. Since waking items compete for Item::instance, each start names the one that wakes last.
 */
#include "engine/animation/Animator.h"
#include "engine/reflection/Operations.h"
#include "engine/ui/Text.h"
#include "game/doors/Door.h"
#include "game/interaction/Item.h"
#include "game/level/GamePlayManager.h"
#include "game/level/StoryLevel.h"

#include <vector>

namespace {

using Last = StoryLevel::LastAwake;

class MessageBoard : public StoryTest {
protected:
    void start(Last last) {
        // With play stored as 1 the level goes straight into play, without the intro.
        startLevel({{"play", 1}}, false, {}, last);
        world.frames(1);
    }
    // Object and ID come from the same item, so the two arguments cannot disagree.
    void pick(game::Item& item) { story.board->ITemPickShow(item.object(), item.itemID); }
    // Lists the lock counts in the order of story.doors. A freed door reads 0, so {3, 0, 3} means
    // that only the second one is open.
    std::vector<int> locks() const {
        std::vector<int> counts;
        for (const game::Door* door : story.doors)
            counts.push_back(door->locksCount);
        return counts;
    }
    // False as soon as one control is hidden, so it cannot prove that all are. Tests that need
    // this loop over the controls themselves.
    bool controlsShown() const {
        for (const engine::SceneObject* control : story.controls)
            if (!control->activeSelf()) return false;
        return true;
    }
};

TEST_F(MessageBoard, firstKeyFreesItsDoorShowsTheMainDoorKeyAndReplaysTheKeyBar) {
    start(Last::StoreKey);
    // Waits until the key bar from the level's start has gone, so its return below is due to the
    // pick.
    world.advance(8.0);
    ASSERT_FALSE(house.key->activeSelf()) << "the bar of the level start is over";

    pick(*story.storeKey);
    EXPECT_EQ(story.board->Counter, 1);
    EXPECT_TRUE(story.mainDoorKey->activeSelf());
    EXPECT_EQ(story.quest->text, "Quest:Find The Main Door Key");
    EXPECT_TRUE(house.key->activeSelf());
    EXPECT_TRUE(house.keyAnimator->getBool("key"));
    EXPECT_TRUE(story.keypick->activeSelf());
    EXPECT_FALSE(story.keypick2->activeSelf());
    // The key count selects the door: the first key frees index 1 and the second frees index 2,
    // while index 0 keeps its 3 locks.
    EXPECT_EQ(locks(), (std::vector<int>{3, 0, 3}));
    EXPECT_EQ(story.storeKey->object().tag(), "Item") << "a key keeps its tag";
    EXPECT_TRUE(controlsShown());
}

TEST_F(MessageBoard, secondKeyHidesTheKeyPanelAndFreesTheSecondDoor) {
    start(Last::StoreKey);
    pick(*story.storeKey);
    // The first pick activated the main door's key, which woke and took over Item::instance. The
    // test stops here if that order does not hold.
    ASSERT_EQ(game::Item::instance.get(), story.mainKey) << "the shown key woke last";
    pick(*story.mainKey);
    EXPECT_EQ(story.board->Counter, 2);
    EXPECT_FALSE(story.keyNotFoundPanel->activeSelf());
    EXPECT_TRUE(story.keypick2->activeSelf());
    EXPECT_EQ(locks(), (std::vector<int>{3, 0, 0}));
    EXPECT_EQ(story.quest->text, "Quest:Find The Main Door Key");
}

// Whichever item woke last, the picked one says whether it is a key: a
// house holds keys and other items side by side, taken in any order.
struct WakeOrder {
    Last last;
    bool pickKey;
};

class KeyTest : public MessageBoard, public ::testing::WithParamInterface<WakeOrder> {};

// Each case picks an item other than the one that woke last, so a decision based on Item::instance
// would give the opposite result.
TEST_P(KeyTest, asksThePickedItemNotTheOneThatWokeLast) {
    start(GetParam().last);
    pick(GetParam().pickKey ? *story.storeKey : *story.phone);
    EXPECT_EQ(story.board->Counter, GetParam().pickKey ? 1 : 0);
    EXPECT_EQ(story.mainDoorKey->activeSelf(), GetParam().pickKey);
    EXPECT_EQ(story.phoneAnimator->enabled(), !GetParam().pickKey);
    EXPECT_EQ(controlsShown(), GetParam().pickKey);
}

INSTANTIATE_TEST_SUITE_P(EitherWokeLast, KeyTest,
                         ::testing::Values(WakeOrder{Last::StoreKey, false},
                                           WakeOrder{Last::Phone, true}),
                         [](const ::testing::TestParamInfo<WakeOrder>& wake) {
                             return wake.param.pickKey ? "theKeyPickedAfterThePhoneWoke"
                                                       : "thePhonePickedAfterTheKeyWoke";
                         });

TEST_F(MessageBoard, aKeyWithoutADoorEntryIsCountedAndWarnedAbout) {
    start(Last::StoreKey);
    // Leaves entries 0 and 1. The first key still finds its door, while the second asks for entry
    // 2 and must only warn, with the count and the key panel going on as usual.
    story.board->Door.resize(2);
    pick(*story.storeKey);
    pick(*story.mainKey);
    EXPECT_EQ(story.board->Counter, 2);
    EXPECT_TRUE(world.log.contains("GamePlayManager: Door entry 2 has no door"));
    EXPECT_FALSE(story.keyNotFoundPanel->activeSelf());
}

TEST_F(MessageBoard, theItemToSellShowsItsMessageForThreeSecondsAndKeepsTheControls) {
    start(Last::Phone);
    pick(*story.sellItem);
    EXPECT_EQ(story.board->Counter, 0);
    EXPECT_TRUE(story.sellMessage->activeSelf());
    EXPECT_FALSE(story.sellerIndicator->activeSelf());
    EXPECT_TRUE(controlsShown());
    // A picked item that is not a key loses its tag, whereas a key keeps "Item".
    EXPECT_EQ(story.sellItem->object().tag(), "Untagged");
    // 2.95 s and then 0.1 s more bracket the three seconds from both sides.
    world.advance(2.95);
    EXPECT_TRUE(story.sellMessage->activeSelf());
    world.advance(0.1);
    EXPECT_FALSE(story.sellMessage->activeSelf());
}

// The messages share one place on the screen: each new one takes the place
// of the one before and goes three seconds after it came.
TEST_F(MessageBoard, aMessageReplacesTheOneBeforeAndGoesThreeSecondsAfterItCame) {
    start(Last::StoreKey);
    pick(*story.storeKey);
    world.advance(1.0);
    pick(*story.mainKey);
    EXPECT_FALSE(story.keypick->activeSelf()) << "the first key's message stays under the second";
    EXPECT_TRUE(story.keypick2->activeSelf());
    // The clock is now 3.5 s after the first pick. The first message's time ended at 3.0 and the
    // second's ends at 4.0, so a timer shared without a restart would have hidden the second
    // already.
    world.advance(2.5);
    EXPECT_TRUE(story.keypick2->activeSelf()) << "the first key's time cut the second short";
    // At 4.1 s the second message has had its own three seconds.
    world.advance(0.6);
    EXPECT_FALSE(story.keypick2->activeSelf());
    pick(*story.sellItem);
    EXPECT_TRUE(story.sellMessage->activeSelf());
    EXPECT_FALSE(story.keypick->activeSelf());
    EXPECT_FALSE(story.keypick2->activeSelf());
}

TEST_F(MessageBoard, anOrdinaryItemHidesTheControlsUntilItsAnimationCallsBack) {
    start(Last::Phone);
    pick(*story.phone);
    EXPECT_EQ(story.board->Counter, 0);
    EXPECT_TRUE(story.phoneAnimator->enabled());
    EXPECT_EQ(story.phone->object().tag(), "Untagged");
    for (const engine::SceneObject* control : story.controls)
        EXPECT_FALSE(control->activeSelf()) << control->name();
    // No timer brings the controls back. They return only through UICall, which stands in here for
    // the callback of the item's animation.
    world.advance(5.0);
    EXPECT_FALSE(controlsShown());
    story.phone->UICall();
    EXPECT_TRUE(controlsShown());
}

TEST_F(MessageBoard, packagingShowsItsAnimationAndHidesButtonAndControls) {
    start(Last::Phone);
    story.board->SPackaging();
    EXPECT_TRUE(story.pack->activeSelf());
    EXPECT_TRUE(story.packAnimator->enabled());
    EXPECT_FALSE(story.packButton->activeSelf());
    for (const engine::SceneObject* control : story.controls)
        EXPECT_FALSE(control->activeSelf()) << control->name();
}

TEST_F(MessageBoard, failedCalledByNameShowsTheLevelFailedPanelTwoSecondsLater) {
    start(Last::Phone);
    // The method is found by its name at run time, so the assertion stops the test here if no such
    // operation exists.
    ASSERT_TRUE(engine::Operations::call(*story.board, "Failed"));
    // 1.95 s and then 0.1 s more bracket the delay of two seconds.
    world.advance(1.95);
    EXPECT_FALSE(story.levelFailedPanel->activeSelf());
    world.advance(0.1);
    EXPECT_TRUE(story.levelFailedPanel->activeSelf());
}

} // namespace
