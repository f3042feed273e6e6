/*
 * Steps through the key bar, which raises the key, lowers it after 5 seconds and hides itself
 * about 2.3 seconds later. The start without an intro plays it, so startHouse is enough to set it
 * going, and StartKeybar plays it again from the top.
 */
#include "engine/animation/Animator.h"
#include "engine/object/SequenceScheduler.h"
#include "game/level/GameControll.h"
#include "game/support/HouseLevel.h"

namespace {

// The no-intro start plays the key bar as the level starts.
class KeyBar : public HouseTest {
protected:
    bool keyUp() const { return house.keyAnimator->getBool("key"); }
    bool shown() const { return house.key->activeSelf(); }
};

TEST_F(KeyBar, raisesTheKeyForFiveSecondsThenHidesTheBar) {
    startHouse();
    EXPECT_TRUE(shown());
    EXPECT_TRUE(keyUp());
    world.advance(4.9);
    EXPECT_TRUE(keyUp());
    world.advance(0.2);
    EXPECT_FALSE(keyUp());
    EXPECT_TRUE(shown());
    world.advance(2.3);
    EXPECT_FALSE(shown());
}

TEST_F(KeyBar, restartCancelsTheRunningBar) {
    startHouse();
    world.advance(3.0);
    house.control->StartKeybar();
    // Now at 7.5 s, past both steps of the first bar. The second began at 3 s, so it lowers the
    // key at 8 s and is gone by 10.4 s, where the last check stands.
    world.advance(4.5);
    EXPECT_TRUE(keyUp()) << "the first bar would have lowered the key at 5 s";
    EXPECT_TRUE(shown()) << "and hidden the bar at 7.3 s";
    world.advance(0.6);
    EXPECT_FALSE(keyUp());
    world.advance(2.3);
    EXPECT_FALSE(shown());
}

TEST_F(KeyBar, withoutAnAnimatorTheBarStaysShown) {
    startHouse({}, [](HouseLevel& level) {
        // Replaces the fixture's key as well as the controller's, so that shown looks at the
        // object without an animator.
        level.key = &level.key->scene().createObject("PlainKey");
        level.key->setActive(false);
        level.control->Key = level.key;
    });
    world.advance(10.0);
    EXPECT_TRUE(shown());
}

TEST_F(KeyBar, unassignedKeyEndsAtOnceAndChangesNothing) {
    startHouse({}, [](HouseLevel& level) { level.control->Key = nullptr; });
    world.frames(1);
    // Taken just before the call, so sequences from the level's start do not blur the comparison.
    const std::size_t running = world.engine().sequences().count();
    house.control->StartKeybar();
    EXPECT_EQ(world.engine().sequences().count(), running);
    EXPECT_FALSE(shown());
}

} // namespace
