/*
 * Checks how an Animator stores named, typed parameters: what a fresh one reads as, which writes
 * take, and what reaches the log. Tests go through startWith, which declares the parameters while
 * the scene is being built, then write and read them by name. A parameter answers to its declared
 * name and type together, so a mismatch in either has no effect and reads as zero or false.
 */
#include "engine/animation/Animator.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

using engine::Animator;
using engine::Scene;

namespace {

class AnimatorTest : public ::testing::Test {
protected:
    // The list is set inside the start callback, so it is in place before the world runs; the
    // unknown-type report depends on that. The returned reference points into the scene that
    // `world` holds.
    Animator& startWith(std::vector<Animator::Parameter> parameters) {
        world.start([&](Scene& s) {
            animator = &s.createObject("Mom").addComponent<Animator>();
            animator->parameters = std::move(parameters);
        });
        return *animator;
    }

    TestWorld world;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, declaredParametersKeepTheirValuesAndTriggersStaySetUntilReset) {
    Animator& body = startWith(
        {{"Patrol", "bool"}, {"Magnitude", "float"}, {"HitID", "int"}, {"HitPlayer", "trigger"}});
    EXPECT_FALSE(body.getBool("Patrol"));
    EXPECT_EQ(body.getFloat("Magnitude"), 0.0f);
    EXPECT_EQ(body.getInteger("HitID"), 0);
    EXPECT_FALSE(body.triggerSet("HitPlayer"));

    body.setBool("Patrol", true);
    body.setFloat("Magnitude", 2.5f);
    body.setInteger("HitID", 3);
    body.setTrigger("HitPlayer");
    // A second of frames passes between writing and reading, so a trigger that frames used up
    // would show here.
    world.advance(1.0);
    EXPECT_TRUE(body.getBool("Patrol"));
    EXPECT_EQ(body.getFloat("Magnitude"), 2.5f);
    EXPECT_EQ(body.getInteger("HitID"), 3);
    EXPECT_TRUE(body.triggerSet("HitPlayer"));
    body.resetTrigger("HitPlayer");
    EXPECT_FALSE(body.triggerSet("HitPlayer"));
}

TEST_F(AnimatorTest, undeclaredNamesAndOtherTypesAreIgnoredAndReadAsZero) {
    Animator& body = startWith({{"Patrol", "bool"}, {"Magnitude", "float"}});
    body.setBool("iswalking", true);
    // These four writes name a declared parameter through the setter of another type. A setter
    // that converted would turn the 1 into a true "Patrol".
    body.setInteger("Patrol", 1);
    body.setFloat("Patrol", 1.0f);
    body.setTrigger("Patrol");
    body.setBool("Magnitude", true);
    EXPECT_FALSE(body.getBool("iswalking"));
    EXPECT_EQ(body.getInteger("Patrol"), 0);
    EXPECT_EQ(body.getFloat("Patrol"), 0.0f);
    EXPECT_FALSE(body.triggerSet("Patrol"));
    EXPECT_FALSE(body.getBool("Patrol")) << "a write as another type leaves the bool alone";
    EXPECT_EQ(body.getFloat("Magnitude"), 0.0f);
    EXPECT_FALSE(body.getBool("Magnitude"));
    EXPECT_TRUE(world.log.lines().empty()) << "the game sets undeclared names on purpose";
}

TEST_F(AnimatorTest, parameterOfUnknownTypeIsReportedWhenTheControllerWakes) {
    // Type names are matched by case: "Bool" is unknown although "bool" is valid.
    startWith({{"Attack", "trigger"}, {"iswalking", "Bool"}});
    EXPECT_TRUE(
        world.log.contains("Animator on Mom: parameter 'iswalking' has unknown type 'Bool'"));
    EXPECT_EQ(world.log.lines().size(), 1u);
}

TEST_F(AnimatorTest, controllerOfAHiddenObjectAcceptsParametersBeforeItIsShown) {
    Animator& banner = startWith({{"open", "bool"}});
    // The write lands while the object is inactive, and showing the object again must not reset
    // it.
    banner.object().setActive(false);
    banner.setBool("open", true);
    banner.object().setActive(true);
    EXPECT_TRUE(banner.getBool("open"));
}

} // namespace
