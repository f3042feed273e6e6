/*
 * Plays the level's opening cutscene on the test world's clock and checks it at sampled moments,
 * at its end, after a skip and with parts taken away. A test starts the level with stored keys
 * and, where needed, a callback that alters the level before it runs, then advances time and reads
 * the house and story objects. The stored play key links the tests: the intro runs while it is 0,
 * and both the intro's end and a skip set it to 1.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/level/GameControll.h"
#include "game/level/StoryLevel.h"
#include "game/mother/Enemy.h"
#include "kit/PlayerController.h"
#include "support/CaseName.h"

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <string>

namespace {

// What the intro shows at one moment of its 11 s.
struct IntroMoment {
    // Seconds after the level's start.
    double at;
    const char* clip;
    const char* subtitle;
    bool subtitlePanel;
    bool boyAnimated;
    // One flag for two changes: the second boy figure has replaced the first, and the father
    // stands at his scripted place.
    bool posesSwapped;
};

class IntroSteps : public StoryTest, public ::testing::WithParamInterface<IntroMoment> {};

TEST_P(IntroSteps, voicesSubtitlesAndFiguresFollowTheScript) {
    const IntroMoment m = GetParam();
    startLevel({}, true);
    world.advance(m.at);
    EXPECT_EQ(voiceClip(), m.clip);
    EXPECT_EQ(story.subtitle->text, m.subtitle);
    EXPECT_EQ(house.cutpannel->activeSelf(), m.subtitlePanel);
    EXPECT_EQ(story.boyAnimator->enabled(), m.boyAnimated);
    EXPECT_EQ(story.boy2->activeSelf(), m.posesSwapped);
    EXPECT_EQ(story.boy->activeSelf(), !m.posesSwapped);
    // Compares the closeness test with the flag, so the father must be away from his place before
    // the swap and on it afterwards. The small tolerance absorbs float rounding.
    EXPECT_EQ(glm::distance(story.father->position(), StoryLevel::fatherPosition()) < 1e-4f,
              m.posesSwapped);

    // From here on the checks are the same for all sampled moments, so they need no column in the
    // table.
    EXPECT_TRUE(house.cutscene->activeSelf());
    EXPECT_TRUE(house.skipPannel->activeSelf());
    EXPECT_TRUE(story.doorAnimator->enabled());
    EXPECT_FLOAT_EQ(musicVolume(), 0.5f);
    EXPECT_FALSE(house.player->object().activeSelf());
    EXPECT_FALSE(house.playercanvas->activeSelf());
    // Still 0 until the intro is over, so an intro broken off midway would play again at the next
    // start.
    EXPECT_EQ(world.settings().getInt("play"), 0);
}

// Voice, text and panel do not change together. At 3.5 s the panel is still up with an empty line
// while Intro2 stays the clip, and at 10.5 s the panel is gone though the last text is still set.
INSTANTIATE_TEST_SUITE_P(
    ThroughTheIntro, IntroSteps,
    ::testing::Values(IntroMoment{0.5, "Intro0", "", false, false, false},
                      IntroMoment{1.5, "Intro1", "Mom: Homework first!", true, false, false},
                      IntroMoment{2.5, "Intro2", "Dad: Listen to your mother.", true, false, false},
                      IntroMoment{3.5, "Intro2", "", true, true, false},
                      IntroMoment{5.0, "Intro3", "Boy: Fine...", true, true, false},
                      IntroMoment{7.5, "Intro3", "Boy: Fine...", true, true, true},
                      IntroMoment{10.5, "Intro4", "Boy: Fine...", false, true, true}),
    [](const auto& c) { return fmt::format("after{}s", numberName(c.param.at)); });

class Intro : public StoryTest {
protected:
    // The state that every way into play must reach: the intro's end, a skip, or a start without
    // an intro. Call it soon after play begins, because the key bar checked last is shown only for
    // a while.
    void expectPlayBegun() {
        EXPECT_FALSE(house.cutscene->activeSelf());
        EXPECT_FALSE(house.cutpannel->activeSelf());
        EXPECT_FALSE(house.skipPannel->activeSelf());
        EXPECT_TRUE(house.player->object().activeSelf());
        EXPECT_TRUE(house.playercanvas->activeSelf());
        EXPECT_TRUE(house.enemy->object().activeSelf());
        EXPECT_TRUE(house.door8->activeSelf());
        EXPECT_TRUE(house.fatherSounds->activeSelf());
        EXPECT_FLOAT_EQ(musicVolume(), 1.0f);
        EXPECT_TRUE(house.key->activeSelf());
        EXPECT_TRUE(house.keyAnimator->getBool("key")) << "the key bar starts with play";
    }
};

TEST_F(Intro, firstRunPlaysElevenSecondsThenHandsOverToPlay) {
    startLevel({}, true);
    EXPECT_FALSE(world.log.contains("Volume of BG set to 1")) << "no no-intro start";
    // 10.9 s and then 0.1 s more bracket the end at 11 s: the cutscene must still be up before the
    // second step and gone after it.
    world.advance(10.9);
    EXPECT_TRUE(house.cutscene->activeSelf());
    // The parents' animation flags must be off shortly before the end, not just after it.
    EXPECT_FALSE(story.fatherAnimator->getBool("ismocking"));
    EXPECT_FALSE(story.fatherAnimator->getBool("cfather"));
    EXPECT_FALSE(story.motherAnimator->getBool("iatalking"));

    world.advance(0.1);
    expectPlayBegun();
    EXPECT_EQ(world.settings().getInt("play"), 1);
    EXPECT_TRUE(story.screenMessage->activeSelf());
    EXPECT_EQ(world.settings().getInt("try"), 0);
    world.advance(3.0);
    EXPECT_FALSE(story.screenMessage->activeSelf()) << "the intro's message stays all level";
}

TEST_F(Intro, playsOnlyWhilePlayIsZero) {
    startLevel({{"play", 1}}, true);
    expectPlayBegun();
    EXPECT_FALSE(story.voice->isPlaying());
    // Longer than the whole intro, so one that started by mistake would have reached its last step
    // and its message.
    world.advance(12.0);
    EXPECT_FALSE(story.screenMessage->activeSelf()) << "only the intro's end shows it";
}

TEST_F(Intro, aLevelStartedWithTryOneShowsItsPlayObjectsAndPlacesThePlayer) {
    // No play key is passed, so try 1 is what keeps the intro away. With punish 1, the attempt
    // count of 2 selects chorePosition(2).
    startLevel({{"try", 1}, {"punish", 1}, {"attempt", 2}}, true);
    // The player is placed in the frames after the start, not during it.
    world.frames(2);
    expectPlayBegun();
    EXPECT_FALSE(story.voice->isPlaying());
    EXPECT_TRUE(placedAt(HouseLevel::chorePosition(2)));
}

class IntroSkip : public Intro, public ::testing::WithParamInterface<double> {};

TEST_P(IntroSkip, stopsTheIntroAtOnceAndStartsPlay) {
    startLevel({}, true);
    world.advance(GetParam());
    // Remembers the clip and the figures as they are at the skip, to show later that no further
    // step of the intro touched them.
    const engine::AudioClip* clipAtSkip = story.voice->clip;
    const bool swappedAtSkip = story.boy2->activeSelf();
    house.control->Skip();

    EXPECT_EQ(world.settings().getInt("play"), 1) << "skipped, the intro counts as seen";
    EXPECT_EQ(world.settings().getInt("try"), 0) << "no punishment is under way";
    EXPECT_EQ(adRequests(), 1);
    EXPECT_TRUE(house.click->isPlaying());
    expectPlayBegun();

    // Even after a skip at 0 s, 12 s outlasts the rest of the intro, so any step still waiting
    // would have run by now.
    world.advance(12.0);
    EXPECT_EQ(story.voice->clip, clipAtSkip) << "no later clip is given to the voice";
    EXPECT_EQ(story.boy2->activeSelf(), swappedAtSkip);
    EXPECT_FALSE(house.cutscene->activeSelf());
    EXPECT_FALSE(story.screenMessage->activeSelf()) << "the intro's last step never runs";
}

// 0.0 skips before any time has passed, and 10.95 skips just before the intro would have ended by
// itself.
INSTANTIATE_TEST_SUITE_P(AtEveryStep, IntroSkip,
                         ::testing::Values(0.0, 0.5, 1.5, 2.5, 3.5, 5.0, 7.5, 10.5, 10.95),
                         [](const auto& c) {
                             return fmt::format("after{}s", numberName(c.param));
                         });

TEST_F(Intro, skipWithoutAnIntroStillAsksForAnAdAndStartsPlay) {
    startLevel({{"play", 2}}, false);
    // Opened by hand because no intro did it, so the check for a closed panel has something to
    // prove.
    house.skipPannel->setActive(true);
    house.control->Skip();
    EXPECT_EQ(world.settings().getInt("play"), 1);
    EXPECT_EQ(world.settings().getInt("try"), 0);
    EXPECT_EQ(adRequests(), 1);
    expectPlayBegun();
}

TEST_F(Intro, withThreeClipsTheLastClipRunsOnAndTheIntroStillTakesElevenSeconds) {
    // Only Intro0 to Intro2 remain. The later steps find no clip, so the voice keeps Intro2, and
    // the length of the intro does not depend on the list.
    startLevel({}, true, [](HouseLevel& level, StoryLevel&) { level.control->cliplist.resize(3); });
    world.advance(10.9);
    EXPECT_EQ(voiceClip(), "Intro2");
    EXPECT_TRUE(house.cutscene->activeSelf());
    world.advance(0.1);
    EXPECT_FALSE(house.cutscene->activeSelf());
}

TEST_F(Intro, withoutSubtitleTextsTheLineStaysEmpty) {
    startLevel({}, true, [](HouseLevel& level, StoryLevel& cutscene) {
        level.control->textlist.clear();
        // Old text is put in first, so an empty line proves that the intro wrote it rather than
        // left it alone.
        cutscene.subtitle->text = "left over";
    });
    for (double until : {1.5, 2.5, 5.0}) {
        // The loop holds clock times while advance takes a duration, so the current time is taken
        // off: going from 1.5 to 2.5 advances 1.0 s.
        world.advance(until - world.engine().time().time());
        EXPECT_EQ(story.subtitle->text, "") << "at " << until << " s";
    }
}

TEST_F(Intro, withoutAFatherControllerTheFatherStaysWhereHeStood) {
    startLevel({}, true, [](HouseLevel&, StoryLevel& cutscene) {
        // Without the animator the father's move is left out, but the boys' swap in the same intro
        // must still happen.
        cutscene.father->removeComponent(*cutscene.fatherAnimator);
    });
    world.advance(11.0);
    EXPECT_GT(glm::distance(story.father->position(), StoryLevel::fatherPosition()), 1.0f);
    EXPECT_TRUE(story.boy2->activeSelf());
}

enum class Missing { SkipPanel, Cutscene, SoundRegistry };

// Supplies the test name suffix for gtest, which rejects empty or repeated names, so a new
// enumerator needs its own case here.
std::string missingName(const ::testing::TestParamInfo<Missing>& info) {
    switch (info.param) {
    case Missing::SkipPanel:
        return "SkipPanel";
    case Missing::Cutscene:
        return "Cutscene";
    case Missing::SoundRegistry:
        return "SoundRegistry";
    }
    return "";
}

class IntroPrecondition : public Intro, public ::testing::WithParamInterface<Missing> {};

TEST_P(IntroPrecondition, missingObjectIsLoggedAndNothingChanges) {
    const Missing missing = GetParam();
    // Clears the controller's reference and not the object itself, so the checks below can still
    // read the panel and the cutscene through house. The registry case instead switches off the
    // object that holds it.
    startLevel({}, true, [missing](HouseLevel& level, StoryLevel&) {
        if (missing == Missing::SkipPanel) level.control->Skip_pannel = nullptr;
        if (missing == Missing::Cutscene) level.control->Cutscene = nullptr;
        if (missing == Missing::SoundRegistry) level.sounds->object().setActive(false);
    });
    EXPECT_TRUE(world.log.contains("StartScene: One or more required objects are missing!"));
    world.advance(12.0);
    EXPECT_FALSE(house.cutscene->activeSelf());
    EXPECT_FALSE(house.skipPannel->activeSelf());
    EXPECT_FALSE(story.voice->isPlaying());
    // Neither the intro nor play begins: the player stays off and play stays 0, even after the
    // time a full intro would take.
    EXPECT_FALSE(house.player->object().activeSelf());
    EXPECT_EQ(world.settings().getInt("play"), 0);
}

INSTANTIATE_TEST_SUITE_P(RequiredObjects, IntroPrecondition,
                         ::testing::Values(Missing::SkipPanel, Missing::Cutscene,
                                           Missing::SoundRegistry),
                         missingName);

} // namespace
