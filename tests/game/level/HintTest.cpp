/*
 * Checks what a hint does at each stage of the key search: how many ads it asks for, which object
 * gets an offscreen arrow and what is logged. The number of keys found, held by the message board,
 * chooses the target, and the engine's services record the outcome for the tests to read.
 */
#include "engine/Engine.h"
#include "game/interaction/Item.h"
#include "game/level/GameControll.h"
#include "game/level/GamePlayManager.h"
#include "game/level/StoryLevel.h"
#include "services/AdService.h"
#include "services/OffscreenIndicator.h"
#include "support/CaseName.h"

#include <vector>

namespace {

class Hint : public StoryTest {
protected:
    void SetUp() override {
        startLevel({{"play", 1}}, false);
        world.frames(1);
    }
    std::vector<engine::SceneObject*> arrows() {
        return world.engine().services().get<services::OffscreenIndicator>().targets();
    }
};

enum class Arrow { StoreKey, MainDoorKey, None };

struct HintCase {
    int keysFound;
    Arrow arrow;
};

class HintByKeyCount : public Hint, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintByKeyCount, pointsAtTheKeyStillToFindAfterAnAdEveryTime) {
    const HintCase c = GetParam();
    // Set directly, which spares the test from picking up keys.
    story.board->Counter = c.keysFound;
    house.control->ShowHint();
    // The second call must bring a second ad but no second arrow for the same key.
    house.control->ShowHint();

    EXPECT_EQ(world.log.count("Hint shown, setting ishint to true"), 2u);
    EXPECT_EQ(adRequests(), 2);
    EXPECT_EQ(story.mainDoorKey->activeSelf(), c.arrow == Arrow::MainDoorKey);
    // Stays empty for Arrow::None, so that case demands no arrow at all.
    std::vector<engine::SceneObject*> expected;
    if (c.arrow == Arrow::StoreKey) expected = {&story.storeKey->object()};
    if (c.arrow == Arrow::MainDoorKey) expected = {&story.mainKey->object()};
    EXPECT_EQ(arrows(), expected);
}

INSTANTIATE_TEST_SUITE_P(KeysFound, HintByKeyCount,
                         ::testing::Values(HintCase{0, Arrow::StoreKey},
                                           HintCase{1, Arrow::MainDoorKey},
                                           HintCase{2, Arrow::None}),
                         [](const auto& c) { return "keys" + numberName(c.param.keysFound); });

TEST_F(Hint, switchedOffByTheDesignerItOnlyLogsItsLine) {
    // With this flag already true, ShowHint asks for no ad and points at nothing.
    house.control->ishint = true;
    house.control->ShowHint();
    EXPECT_TRUE(world.log.contains("Hint shown, setting ishint to true"));
    EXPECT_EQ(adRequests(), 0);
    EXPECT_TRUE(arrows().empty());
}

TEST_F(HouseTest, hintInALevelWithoutAMessageBoardWarnsAfterItsAd) {
    // This house has no message board to count keys; the ad request is made all the same.
    startHouse();
    house.control->ShowHint();
    EXPECT_TRUE(world.log.contains("ShowHint: the level has no GamePlayManager"));
    EXPECT_EQ(world.engine().services().get<services::AdService>().interstitialRequests(), 1);
}

} // namespace
