/*
 * Runs the level's ending on simulated time and checks the clip, poses, panels, music and saved
 * values along its 11 seconds. LevelComplete starts it, and world.advance then moves the clock to
 * the moment under test. The sampled cases look at single moments, while the Ending tests follow
 * the wait to its end, restart it or take parts away from it.
 */
#include "engine/audio/AudioSource.h"
#include "game/level/GameControll.h"
#include "game/level/StoryLevel.h"
#include "game/mother/Enemy.h"
#include "kit/PlayerController.h"
#include "support/CaseName.h"

#include <fmt/format.h>

namespace {

// What the ending shows at one moment of its 11 s.
struct EndingMoment {
    double at;
    const char* clip;
    bool parentsInSecondPose;
    bool boyInSecondPose;
};

class EndingSteps : public StoryTest, public ::testing::WithParamInterface<EndingMoment> {};

TEST_P(EndingSteps, figuresChangePoseBetweenTheTwoClips) {
    const EndingMoment m = GetParam();
    // The false starts the level without its intro, so that script does not run beside the ending.
    startLevel({}, false);
    house.control->LevelComplete();
    world.advance(m.at);
    EXPECT_EQ(endClip(), m.clip);
    EXPECT_EQ(story.endFather2->activeSelf(), m.parentsInSecondPose);
    EXPECT_EQ(story.endMother2->activeSelf(), m.parentsInSecondPose);
    EXPECT_EQ(story.endFather->activeSelf(), !m.parentsInSecondPose);
    EXPECT_EQ(story.endMother->activeSelf(), !m.parentsInSecondPose);
    EXPECT_EQ(story.endBoy2->activeSelf(), m.boyInSecondPose);
    EXPECT_EQ(story.endBoy->activeSelf(), !m.boyInSecondPose);

    // From here on the checks do not depend on the moment: they hold from the first sample to the
    // last.
    EXPECT_TRUE(story.endScene->activeSelf());
    EXPECT_FALSE(story.levelCompletePanel->activeSelf());
    EXPECT_FLOAT_EQ(musicVolume(), 0.5f);
    EXPECT_FALSE(house.player->object().activeSelf());
    EXPECT_FALSE(house.playercanvas->activeSelf());
    EXPECT_FALSE(house.enemy->object().activeSelf());
    EXPECT_FALSE(house.fatherSounds->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    ThroughTheEnding, EndingSteps,
    ::testing::Values(EndingMoment{0.5, "End0", false, false},
                      EndingMoment{3.5, "End1", false, false}, EndingMoment{5.5, "", true, false},
                      EndingMoment{7.5, "", true, true}, EndingMoment{10.9, "", true, true}),
    [](const auto& c) { return fmt::format("after{}s", numberName(c.param.at)); });

class Ending : public StoryTest {
protected:
    void SetUp() override {
        // Nonzero values, so that a key that is cleared can be told from one left alone.
        startLevel({{"play", 1}, {"attempt", 2}, {"father_punish", 1}}, false);
        world.frames(1);
    }
};

TEST_F(Ending, levelCompleteClearsPlayAndEndsOnThePanelAfterElevenSeconds) {
    house.control->LevelComplete();
    // Cleared at the call, before the 11 s wait.
    EXPECT_EQ(world.settings().getInt("play"), 0);
    world.advance(10.9);
    EXPECT_FALSE(story.levelCompletePanel->activeSelf());
    world.advance(0.1);
    EXPECT_TRUE(story.levelCompletePanel->activeSelf());
    EXPECT_FALSE(story.endScene->activeSelf());
    EXPECT_FLOAT_EQ(musicVolume(), 1.0f);
    EXPECT_EQ(world.settings().getInt("attempt"), 2) << "the punishment counters stay";
    EXPECT_EQ(world.settings().getInt("father_punish"), 1);
}

TEST_F(Ending, aSecondLevelCompleteStartsTheEndingAgain) {
    house.control->LevelComplete();
    world.advance(5.0);
    house.control->LevelComplete();
    EXPECT_EQ(endClip(), "End0");
    // 5.0 + 6.5 puts this 11.5 s after the first call but 6.5 s after the second; the 4.4 and 0.1
    // below bring the second to 10.9 and 11.0.
    world.advance(6.5);
    EXPECT_FALSE(story.levelCompletePanel->activeSelf()) << "11 s after the first call";
    world.advance(4.4);
    EXPECT_FALSE(story.levelCompletePanel->activeSelf());
    world.advance(0.1);
    EXPECT_TRUE(story.levelCompletePanel->activeSelf()) << "11 s after the second call";
}

TEST_F(Ending, missingFiguresAndClipsAreSkippedAndThePanelStillComes) {
    game::GameControll& control = *house.control;
    control.clip_list.clear();
    control.EndSceneSound = nullptr;
    control.End_Farher2 = nullptr;
    control.End_Boy2 = nullptr;
    control.LevelComplete();
    world.advance(11.0);
    EXPECT_TRUE(story.levelCompletePanel->activeSelf());
    // Only the controller's pointer was cleared; the figure itself still exists and stays hidden.
    EXPECT_FALSE(story.endFather2->activeSelf());
}

} // namespace
