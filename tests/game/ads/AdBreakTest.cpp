/*
 * Times two kinds of ad break against simulated seconds. The fixture builds both breaks and their
 * panels switched off; a test activates the break it needs, which starts that break's clock,
 * advances the world, and checks the panel, the number of ads requested so far, or both. Two
 * tables trace the normal rhythm, and single tests cover a lost network, deactivation, a second
 * break, a pause and a missing ad service.
 */
#include "engine/object/Systems.h"
#include "game/ads/Adbrake.h"
#include "game/ads/BrakeAd.h"
#include "services/AdService.h"
#include "services/Network.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::Scene;
using engine::SceneObject;

// One ad break of each kind on objects of their own, each with its panel.
class AdBreaks : public ::testing::Test {
protected:
    void SetUp() override {
        world.start([this](Scene& s) {
            longPanel = &s.createObject("LongPanel");
            tickPanel = &s.createObject("TickPanel");
            longPanel->setActive(false);
            tickPanel->setActive(false);
            longBreak = &s.createObject("Adbrake");
            longBreak->addComponent<game::Adbrake>().adbrakepannel = *longPanel;
            tickBreak = &s.createObject("BrakeAd");
            tickBreak->addComponent<game::BrakeAd>().adBreak = *tickPanel;
            // Both breaks go inactive before the set-up callback ends, so their time starts only
            // when a test activates them.
            tickBreak->setActive(false);
            longBreak->setActive(false);
        });
    }
    int ads() {
        return world.engine().services().get<services::AdService>().interstitialRequests();
    }
    void noNetwork() {
        world.engine().services().get<services::Network>().setReachability(
            services::Network::Reachability::NotReachable);
    }

    TestWorld world;
    SceneObject* longPanel = nullptr;
    SceneObject* tickPanel = nullptr;
    SceneObject* longBreak = nullptr;
    SceneObject* tickBreak = nullptr;
};

// The time is in seconds from activation; the panel state and the ad count are what must hold at
// that moment.
struct Moment {
    const char* name;
    double at;
    bool panel;
    int ads;
};

class AdbrakeTimeline : public AdBreaks, public ::testing::WithParamInterface<Moment> {};

TEST_P(AdbrakeTimeline, showsItsPanelAfterFortyFiveSecondsThenEveryFortyEight) {
    longBreak->setActive(true);
    world.advance(GetParam().at);
    EXPECT_EQ(longPanel->activeSelf(), GetParam().panel);
    EXPECT_EQ(ads(), GetParam().ads);
}

// The panel comes at 45 seconds and stays for three, so the first ad is at 48. Adding 48 to both
// gives the second round, 93 and 96. Each moment sits a tenth of a second off a change.
INSTANTIATE_TEST_SUITE_P(Moments, AdbrakeTimeline,
                         ::testing::Values(Moment{"before the first panel", 44.9, false, 0},
                                           Moment{"first panel", 45.1, true, 0},
                                           Moment{"first ad", 48.1, false, 1},
                                           Moment{"second panel", 93.1, true, 1},
                                           Moment{"second ad", 96.1, false, 2}),
                         CaseName());

class BrakeAdTimeline : public AdBreaks, public ::testing::WithParamInterface<Moment> {};

TEST_P(BrakeAdTimeline, countsTwentyFourTicksShowsTwoSecondsThenAsksEveryFiftySeconds) {
    tickBreak->setActive(true);
    world.advance(GetParam().at);
    EXPECT_EQ(tickPanel->activeSelf(), GetParam().panel);
    EXPECT_EQ(ads(), GetParam().ads);
}

// Twenty-four counts of two seconds bring the panel at 48, and the ad follows two seconds later at
// 50. The next round is 50 seconds on, at 98 and 100.
INSTANTIATE_TEST_SUITE_P(Moments, BrakeAdTimeline,
                         ::testing::Values(Moment{"before the first panel", 47.9, false, 0},
                                           Moment{"first panel", 48.1, true, 0},
                                           Moment{"first ad", 50.1, false, 1},
                                           Moment{"second panel", 98.1, true, 1},
                                           Moment{"second ad", 100.1, false, 2}),
                         CaseName());

TEST_F(AdBreaks, withoutANetworkTheTickedBreakShowsItsPanelButAsksForNoAd) {
    noNetwork();
    tickBreak->setActive(true);
    world.advance(48.1);
    EXPECT_TRUE(tickPanel->activeSelf());
    world.advance(50.0);
    EXPECT_TRUE(tickPanel->activeSelf()) << "the second panel, at 98 seconds";
    // With a network, one request would have been made at 50 seconds.
    EXPECT_EQ(ads(), 0);
}

TEST_F(AdBreaks, reactivatedAtFortySecondsTheTickedBreakCountsAfresh) {
    tickBreak->setActive(true);
    world.advance(40.0);
    tickBreak->setActive(false);
    tickBreak->setActive(true);
    // Forty seconds are about twenty counts. Had they been kept, the panel would come some eight
    // seconds after the restart instead of 48.
    world.advance(47.9);
    EXPECT_FALSE(tickPanel->activeSelf());
    world.advance(0.2);
    EXPECT_TRUE(tickPanel->activeSelf());
    EXPECT_EQ(tickBreak->getComponent<game::BrakeAd>()->timeCounter, 24);
}

TEST_F(AdBreaks, deactivatedWhileItsPanelShowsTheLongBreakLeavesThePanelUp) {
    longBreak->setActive(true);
    world.advance(46.0);
    // The panel went up at 45 and the ad is due at 48, so this stops the break between showing and
    // hiding.
    longBreak->setActive(false);
    world.advance(10.0);
    EXPECT_TRUE(longPanel->activeSelf());
    EXPECT_EQ(ads(), 0);
}

TEST_F(AdBreaks, theFirstLongBreakKeepsTheSlotAndASecondRunsItsOwnBreaks) {
    longBreak->setActive(true);
    SceneObject* secondPanel = nullptr;
    SceneObject& second = world.scene().createObject("Second");
    // Inactive before the component is added, so its 45 seconds run from its own activation, ten
    // seconds after the first break's.
    second.setActive(false);
    secondPanel = &world.scene().createObject("SecondPanel");
    secondPanel->setActive(false);
    second.addComponent<game::Adbrake>().adbrakepannel = *secondPanel;
    world.advance(10.0);
    second.setActive(true);
    EXPECT_EQ(game::Adbrake::Instance.get(), longBreak->getComponent<game::Adbrake>());
    world.advance(45.1);
    EXPECT_TRUE(secondPanel->activeSelf());
}

TEST_F(AdBreaks, aPausedGameHoldsBothBreaks) {
    longBreak->setActive(true);
    tickBreak->setActive(true);
    world.advance(30.0);
    world.engine().time().setTimeScale(0.0f);
    world.advance(60.0);
    EXPECT_FALSE(longPanel->activeSelf());
    EXPECT_FALSE(tickPanel->activeSelf());
    // By 90 running seconds both panels would have come and gone, with an ad from each, so this
    // count is what tells a held break from a running one.
    EXPECT_EQ(ads(), 0);
}

TEST_F(AdBreaks, withoutTheAdServiceTheTickedBreakNeverStarts) {
    world.engine().services().get<services::AdService>().setPresent(false);
    tickBreak->setActive(true);
    world.advance(50.0);
    EXPECT_FALSE(tickPanel->activeSelf());
}

} // namespace
