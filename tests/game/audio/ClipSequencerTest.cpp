/*
 * Runs the clip sequencers on simulated frames and checks which clip starts when, and which
 * mission line is on show at that moment. A test that steps time first builds its scene through
 * startFather or startMission, which remember the sequencer and note a clip that is already
 * playing. run then compares the audio source before and after each frame and adds further starts
 * to the same list. The tests read that list, the source, the log and the static locked-door flag.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/audio/FatherAudioManageer.h"
#include "game/punishment/LevelManager.h"
#include "game/punishment/Mission_TextToSpeech.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::AudioClip;
using engine::AudioSource;
using engine::Scene;
using engine::SceneObject;
using game::ClipSequencer;
using game::FatherAudioManageer;
using game::Mission_TextToSpeech;
using Strings = std::vector<std::string>;

namespace {

constexpr float kFrame = 0.1f;

// A clip starting: when, in unscaled seconds, which clip, and the mission
// line shown at that moment.
struct Start {
    double at;
    std::string clip;
    std::string line;
};

// A sequencer of clips "c0", "c1", ... on the object "Voice", with a
// punishment level whose mission line it writes, stepped at 10 frames a
// second while every clip start is noted.
class ClipSequencerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The locked-door flag belongs to the class and not to an object, so one raised by an
        // earlier test in the same process would still be up here.
        ClipSequencer::forgetLockedDoor();
        // Neither a chore nor an exercise: the level only holds the line.
        world.settings().setInt("punish", -1);
    }

    std::vector<const AudioClip*> clips(const std::vector<float>& lengths) {
        std::vector<const AudioClip*> made;
        for (std::size_t i = 0; i < lengths.size(); ++i)
            made.push_back(&world.engine().audio().addClip(fmt::format("c{}", i), lengths[i]));
        return made;
    }

    FatherAudioManageer& startFather(const std::vector<float>& lengths, float delay = 1.0f) {
        FatherAudioManageer* added = nullptr;
        world.start([&](Scene& s) {
            added = &s.createObject("Voice").addComponent<FatherAudioManageer>();
            added->audioClips = clips(lengths);
            added->delayBetweenClips = delay;
        });
        return noteFirst(*added);
    }

    Mission_TextToSpeech& startMission(const std::vector<float>& lengths, std::size_t lines,
                                       bool withLevel = true) {
        Mission_TextToSpeech* added = nullptr;
        world.start([&](Scene& s) {
            added = &s.createObject("Voice").addComponent<Mission_TextToSpeech>();
            added->audioClips = clips(lengths);
            for (std::size_t i = 0; i < lines; ++i)
                added->mission_text.push_back(fmt::format("line{}", i));
            if (!withLevel) return;
            auto& level = s.createObject("Level").addComponent<game::LevelManager>();
            level.mission = s.createObject("MissionLine").addComponent<engine::Text>();
        });
        return noteFirst(*added);
    }

    ClipSequencer& sequencer() const { return *voice; }
    AudioSource* source() const { return voice->object().getComponent<AudioSource>(); }
    std::string line() const {
        const game::LevelManager* level = game::LevelManager::Instance.get();
        return level && level->mission ? level->mission->text : "";
    }

    // Steps `seconds`; a clip started when it plays afresh or another clip does.
    void run(double seconds) {
        // 0.1f is slightly more than 0.1, so 3.0 / kFrame comes out just under 30; rounding gives
        // 30 frames where a plain cast would give 29.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) {
            const AudioSource* before = source();
            const bool wasPlaying = before->isPlaying();
            const float wasAt = before->playbackTime();
            const AudioClip* wasClip = before->clip;
            world.engine().frame(kFrame);
            const AudioSource* now = source();
            // Three signs of a start: the source was silent, its playback time went back, or it
            // holds another clip. The second catches the same clip begun again within a single
            // frame, where the source never looks silent.
            if (now->isPlaying() &&
                (!wasPlaying || now->playbackTime() < wasAt || now->clip != wasClip))
                note();
        }
    }

    Strings clipOrder() const {
        Strings order;
        for (const Start& start : starts)
            order.push_back(start.clip);
        return order;
    }

    TestWorld world;
    std::vector<Start> starts;

private:
    // A clip that starts with the scene is already playing before run has a frame to compare, so
    // it is noted here. voice is set first because source() and note() go through it.
    template <class T> T& noteFirst(T& added) {
        voice = &added;
        if (source() && source()->isPlaying()) note();
        return added;
    }
    void note() {
        starts.push_back({world.engine().time().unscaledTime(), source()->clip->name, line()});
    }

    // Null until noteFirst runs. source() and run() dereference it, so they need startFather or
    // startMission to come first.
    ClipSequencer* voice = nullptr;
};

struct CycleCase {
    std::vector<float> lengths;
    float delay;
    std::vector<double> startTimes;
    Strings order;
};

class ClipCycle : public ClipSequencerTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(ClipCycle, eachClipFollowsTheLastAfterItsLengthAndTheDelay) {
    startFather(GetParam().lengths, GetParam().delay);
    // Half a second past the last expected start is still short of the next: the first case stops
    // at 14.5, while its next clip is due at 20.
    run(GetParam().startTimes.back() + 0.5);
    ASSERT_EQ(clipOrder(), GetParam().order);
    for (std::size_t i = 0; i < starts.size(); ++i)
        EXPECT_NEAR(starts[i].at, GetParam().startTimes[i], 1e-4) << "start " << i;
}

// A start is the previous start plus that clip's length plus the delay. For 3 and 5 seconds with a
// delay of 1: 0 + 3 + 1 = 4, 4 + 5 + 1 = 10, 10 + 3 + 1 = 14.
INSTANTIATE_TEST_SUITE_P(
    LengthsAndDelays, ClipCycle,
    ::testing::Values(CycleCase{{3.0f, 5.0f}, 1.0f, {0, 4, 10, 14}, {"c0", "c1", "c0", "c1"}},
                      CycleCase{{2.0f}, 1.0f, {0, 3, 6, 9}, {"c0", "c0", "c0", "c0"}},
                      CycleCase{
                          {1.0f, 1.0f, 1.0f}, 0.5f, {0, 1.5, 3, 4.5}, {"c0", "c1", "c2", "c0"}}),
    [](const auto& c) {
        return fmt::format("{}Clips{}sApart", c.param.lengths.size(), numberName(c.param.delay));
    });

TEST_F(ClipSequencerTest, aSingleClipRepeatsWithSilenceBetween) {
    startFather({2.0f});
    run(2.5);
    EXPECT_FALSE(source()->isPlaying());
    run(1.0);
    EXPECT_TRUE(source()->isPlaying());
}

TEST_F(ClipSequencerTest, aLockedDoorPutsTheReactionClipInTheTurnOfTheClipDue) {
    startFather(std::vector<float>(8, 1.0f));
    run(3.0); // c0 at 0, c1 at 2; c2 is due at 4
    ClipSequencer::lockedDoorTried();
    // c7 takes the turn at 4 and c2 is skipped, not postponed: c3 follows at 6. c7 comes again at
    // 14 in its own turn, and c2 at 20, the last start before the run ends at 21.
    run(18.0);
    EXPECT_EQ(clipOrder(),
              (Strings{"c0", "c1", "c7", "c3", "c4", "c5", "c6", "c7", "c0", "c1", "c2"}));
    EXPECT_FALSE(ClipSequencer::reactionDue()) << "the reaction consumes the flag";
}

TEST_F(ClipSequencerTest, theMissionLineShowsTheClipDueEvenWhileTheReactionPlays) {
    startMission(std::vector<float>(8, 1.0f), 8);
    run(3.0);
    ClipSequencer::lockedDoorTried();
    // The run ends at 7, after starts at 0, 2, 4 and 6. The line at 4 goes by the entry due, 2,
    // and not by the reaction's entry, 7.
    run(4.0);
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_EQ(starts[0].line, "line0");
    EXPECT_EQ(starts[1].line, "line1");
    EXPECT_EQ(starts[2].clip, "c7");
    EXPECT_EQ(starts[2].line, "line2");
    EXPECT_EQ(starts[3].line, "line3");
}

TEST_F(ClipSequencerTest, aPausedGameHoldsTheNextClipBackWhileTheStartedOnePlaysOn) {
    startFather({3.0f, 3.0f});
    run(2.0);
    // The clip goes by unscaled time and the wait by scaled time. Scaled time stands at 2 from
    // here until the game resumes at unscaled 7. The next clip is due at scaled 3 + 1 = 4, two
    // seconds after the resume, so at unscaled 9.
    world.engine().time().setTimeScale(0.0f);
    run(0.5);
    EXPECT_NEAR(source()->playbackTime(), 2.5f, 1e-3f);
    run(4.5);
    EXPECT_EQ(starts.size(), 1u);
    world.engine().time().setTimeScale(1.0f);
    run(3.0);
    ASSERT_EQ(clipOrder(), (Strings{"c0", "c1"}));
    EXPECT_NEAR(starts[1].at, 9.0, 1e-4);
}

// A sequencer with no voice of its own speaks through a source it makes,
// at the voices' volume and not the effects'.
TEST_F(ClipSequencerTest, theSourceItMakesAnswersTheVoicesVolume) {
    SceneObject* father = nullptr;
    world.start([&](Scene& s) {
        father = &s.createObject("Father");
        father->addComponent<FatherAudioManageer>().audioClips = clips({2.0f});
    });
    const auto* own = father->getComponent<AudioSource>();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->category(), engine::AudioSystem::Category::Voices);
}

// The television plays on beside the father, who speaks from his chair.
TEST_F(ClipSequencerTest, theClipsSoundThroughTheVoiceTheSceneGivesAndNoOtherSource) {
    AudioSource* television = nullptr;
    AudioSource* chair = nullptr;
    world.start([&](Scene& s) {
        SceneObject& father = s.createObject("Father");
        television = &father.addComponent<AudioSource>();
        television->clip = &world.engine().audio().addClip("Television", 8.0f);
        television->loop = true;
        television->playOnAwake = true;
        chair = &s.createObject("Chair", &father).addComponent<AudioSource>();
        chair->spatial = true;
        auto& remarks = father.addComponent<FatherAudioManageer>();
        remarks.audioClips = clips({2.0f});
        remarks.voice = *chair;
    });
    // The two are the television's source and the sequencer itself; a third would be a source
    // added although the scene gave one.
    EXPECT_EQ(television->object().components().size(), 2u) << "no source of its own";
    EXPECT_EQ(television->clip->name, "Television");
    EXPECT_TRUE(chair->isPlaying());
    EXPECT_EQ(chair->clip->name, "c0");
}

TEST_F(ClipSequencerTest, anEmptyListWarnsOnceAndStaysSilent) {
    startFather({});
    run(5.0);
    EXPECT_EQ(world.log.count("No audio clips assigned to the AudioLooper."), 1u);
    EXPECT_FALSE(source()->isPlaying());
}

TEST_F(ClipSequencerTest, withoutAReactionClipTheClipDuePlaysAndOneWarningSaysSo) {
    startFather({1.0f, 1.0f, 1.0f});
    for (int raise = 0; raise < 2; ++raise) {
        // The first flag is used up by the start at 2 and the second by the start at 4. Both find
        // a list of three with no entry 7, yet the warning comes once.
        ClipSequencer::lockedDoorTried();
        run(2.0);
    }
    EXPECT_EQ(clipOrder(), (Strings{"c0", "c1", "c2"}));
    EXPECT_FALSE(ClipSequencer::reactionDue());
    EXPECT_EQ(world.log.count("FatherAudioManageer on Voice: no reaction clip (entry 7) for a "
                              "locked door; the clip due plays instead"),
              1u);
}

TEST_F(ClipSequencerTest, aClipWithoutItsLineLeavesTheLastLineAndOneWarningSaysSo) {
    startMission({1.0f, 1.0f, 1.0f}, 2);
    // Nine seconds hold starts at 0, 2, 4, 6 and 8. c2 at 4 has no third line and leaves line1
    // showing; c0 at 6 writes line0 again.
    run(9.0);
    ASSERT_EQ(starts.size(), 5u);
    EXPECT_EQ(starts[2].clip, "c2");
    EXPECT_EQ(starts[2].line, "line1");
    EXPECT_EQ(starts[3].line, "line0");
    EXPECT_EQ(world.log.count("Mission_TextToSpeech on Voice: mission_text is shorter than "
                              "audioClips; a clip past its end leaves the line as it was"),
              1u);
}

TEST_F(ClipSequencerTest, withoutALevelTheClipsPlayAndOneWarningSaysTheLinesAreNotShown) {
    startMission({1.0f, 1.0f}, 2, false);
    run(5.0);
    EXPECT_EQ(clipOrder(), (Strings{"c0", "c1", "c0"}));
    EXPECT_EQ(world.log.count("Mission_TextToSpeech on Voice: no level manager with a mission "
                              "text; the lines are not shown"),
              1u);
}

} // namespace
