/*
 * Checks when an audio source counts as playing and how loud it is, without listening to any
 * sound. Each test builds a scene in the fixture's world, starts clips that have just a name and a
 * length, steps the world's clock and then asks the source for its state. The volume tests set
 * gains on the shared audio system and read back the product each source arrives at. Sources exist
 * once the world has started, so the tests set most of their fields after that.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using engine::AudioClip;
using engine::AudioSource;
using engine::Scene;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    // The scene builder fills in the member pointer, so the source can be used as soon as the
    // start returns. The clip is assigned after the start, which is why tests of playing on awake
    // build their own scene instead.
    AudioSource& startWithSource(const AudioClip* clip) {
        world.start(
            [&](Scene& s) { source = &s.createObject("Speaker").addComponent<AudioSource>(); });
        source->clip = clip;
        return *source;
    }
    const AudioClip& clip(const std::string& name, float length) {
        return world.engine().audio().addClip(name, length);
    }

    TestWorld world;
    AudioSource* source = nullptr;
};

struct PlaybackCase {
    float fps;
    float length;
    float timeScale;
    // GoogleTest prints a case through this operator when it reports a failure.
    friend std::ostream& operator<<(std::ostream& out, const PlaybackCase& c) {
        return out << c.length << " s at " << c.fps << " fps, time scale " << c.timeScale;
    }
};

class ClipPlayback : public AudioSourceTest, public ::testing::WithParamInterface<PlaybackCase> {};

// Time scale 0 must end the clip on the same frame as time scale 1, since sound runs on unscaled
// time.
TEST_P(ClipPlayback, playsForExactlyItsLengthInUnscaledTime) {
    const PlaybackCase c = GetParam();
    AudioSource& speaker = startWithSource(&clip("Door", c.length));
    world.engine().time().setTimeScale(c.timeScale);
    speaker.play();
    // Rounded, not truncated, so a product just under a whole number does not lose a frame: 2.5 s
    // at 30 fps is 75 frames, playing after 74 and over after 75.
    const int frames = static_cast<int>(std::lround(c.length * c.fps));
    world.frames(frames - 1, c.fps);
    EXPECT_TRUE(speaker.isPlaying()) << "one frame before the end";
    world.frames(1, c.fps);
    EXPECT_FALSE(speaker.isPlaying()) << "at the end";
}

INSTANTIATE_TEST_SUITE_P(
    FrameRatesAndPause, ClipPlayback,
    ::testing::Values(PlaybackCase{60.0f, 1.0f, 1.0f}, PlaybackCase{50.0f, 1.0f, 1.0f},
                      PlaybackCase{30.0f, 2.5f, 1.0f}, PlaybackCase{60.0f, 120.0f, 1.0f},
                      PlaybackCase{60.0f, 1.0f, 0.0f}),
    [](const auto& c) {
        // GoogleTest takes letters, digits and underscores in a case name, so numbers such as 2.5
        // go through numberName first.
        return fmt::format("{}sAt{}fpsTimeScale{}", numberName(c.param.length),
                           numberName(c.param.fps), numberName(c.param.timeScale));
    });

TEST_F(AudioSourceTest, loopingClipPlaysUntilStoppedAndPlayRestartsIt) {
    AudioSource& speaker = startWithSource(&clip("BG", 2.0f));
    speaker.loop = true;
    speaker.play();
    // Five seconds into a 2 s loop is two full rounds and 1 s of the third, hence the playback
    // time of 1.
    world.advance(5.0);
    EXPECT_TRUE(speaker.isPlaying());
    EXPECT_NEAR(speaker.playbackTime(), 1.0f, 1e-3f) << "the clock wraps at the clip's end";
    speaker.play();
    EXPECT_EQ(speaker.playbackTime(), 0.0f);
    speaker.stop();
    world.advance(0.5);
    EXPECT_FALSE(speaker.isPlaying());
}

TEST_F(AudioSourceTest, oneShotLayersOverTheMainClipWithoutTakingItsPlace) {
    const AudioClip& music = clip("BG", 10.0f);
    // The music's reference is still used after this second clip is added, so adding a clip must
    // not move the earlier ones.
    const AudioClip& cut = clip("CutSfx", 0.5f);
    AudioSource& speaker = startWithSource(&music);
    speaker.play();
    speaker.playOneShot(cut, 0.5f);
    speaker.playOneShot(cut);
    EXPECT_EQ(speaker.clip, &music);
    // The same clip twice counts as two layers: a second one-shot does not replace the first.
    EXPECT_EQ(speaker.oneShotsPlaying(), (std::vector<const AudioClip*>{&cut, &cut}));
    world.advance(0.5);
    EXPECT_TRUE(speaker.oneShotsPlaying().empty());
    EXPECT_TRUE(speaker.isPlaying());

    // With the main clip stopped, the one-shot that follows is the sole sound, which separates the
    // two questions a source answers.
    speaker.stop();
    speaker.playOneShot(cut);
    EXPECT_FALSE(speaker.isPlaying()) << "a one-shot alone is not the source's clip playing";
    EXPECT_EQ(speaker.oneShotsPlaying().size(), 1u);
}

TEST_F(AudioSourceTest, listenerVolumeScalesEverySource) {
    AudioSource* quiet = nullptr;
    world.start([&](Scene& s) {
        source = &s.createObject("Loud").addComponent<AudioSource>();
        quiet = &s.createObject("Quiet").addComponent<AudioSource>();
    });
    quiet->volume = 0.5f;
    world.engine().audio().setListenerVolume(0.0f);
    EXPECT_EQ(source->effectiveVolume(), 0.0f);
    EXPECT_EQ(quiet->effectiveVolume(), 0.0f);
    world.engine().audio().setListenerVolume(0.5f);
    EXPECT_FLOAT_EQ(source->effectiveVolume(), 0.5f);
    // The source's own volume and the listener's multiply: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(quiet->effectiveVolume(), 0.25f);
}

TEST_F(AudioSourceTest, theMusicAnswersTheMusicGainAndEveryOtherSourceTheEffectsGain) {
    AudioSource* music = nullptr;
    world.start([&](Scene& s) {
        source = &s.createObject("Effect").addComponent<AudioSource>();
        music = &s.createObject("Music").addComponent<AudioSource>();
    });
    music->music = true;
    music->volume = 0.5f;
    auto& audio = world.engine().audio();
    audio.setListenerVolume(0.8f);
    audio.setMusicVolume(0.0f);
    EXPECT_EQ(music->effectiveVolume(), 0.0f);
    EXPECT_FLOAT_EQ(source->effectiveVolume(), 0.8f);
    audio.setMusicVolume(1.0f);
    audio.setEffectsVolume(0.0f);
    // Listener 0.8, own volume 0.5 and music gain 1 give 0.4; the effects gain of 0 takes no part.
    EXPECT_FLOAT_EQ(music->effectiveVolume(), 0.4f);
    EXPECT_EQ(source->effectiveVolume(), 0.0f);
}

TEST_F(AudioSourceTest, aVoiceAnswersTheVoicesGainAlone) {
    world.start([&](Scene& s) { source = &s.createObject("Voice").addComponent<AudioSource>(); });
    source->voice = true;
    auto& audio = world.engine().audio();
    audio.setEffectsVolume(0.0f);
    audio.setVoicesVolume(0.5f);
    // The effects gain is 0 here, so a voice that also answered to it would be silent. The second
    // half swaps the two gains to show the reverse.
    EXPECT_FLOAT_EQ(source->effectiveVolume(), 0.5f);
    audio.setVoicesVolume(0.0f);
    audio.setEffectsVolume(1.0f);
    EXPECT_EQ(source->effectiveVolume(), 0.0f);
}

TEST_F(AudioSourceTest, disablingTheSourceOrHidingItsObjectStopsAllPlayback) {
    const AudioClip& music = clip("BG", 10.0f);
    AudioSource* disabled = nullptr;
    AudioSource* hidden = nullptr;
    world.start([&](Scene& s) {
        disabled = &s.createObject("Disabled").addComponent<AudioSource>();
        hidden = &s.createObject("Hidden").addComponent<AudioSource>();
    });
    for (AudioSource* speaker : {disabled, hidden}) {
        speaker->clip = &music;
        speaker->play();
        speaker->playOneShot(music);
    }
    // One source is switched off itself, the other through its object; both ways must end the main
    // clip and the one-shots.
    disabled->setEnabled(false);
    hidden->object().setActive(false);
    for (AudioSource* speaker : {disabled, hidden}) {
        const std::string name = speaker->object().name();
        EXPECT_FALSE(speaker->isPlaying()) << name;
        EXPECT_TRUE(speaker->oneShotsPlaying().empty()) << name;
        speaker->play();
        speaker->playOneShot(music);
        EXPECT_FALSE(speaker->isPlaying()) << name << ": a silenced source stays silent";
        EXPECT_TRUE(speaker->oneShotsPlaying().empty()) << name;
    }
    disabled->setEnabled(true);
    hidden->object().setActive(true);
    // This also shows that the play calls made while the sources were silenced were dropped, not
    // kept for later.
    EXPECT_FALSE(disabled->isPlaying()) << "enabling again does not resume";
    EXPECT_FALSE(hidden->isPlaying()) << "showing again does not resume";
}

TEST_F(AudioSourceTest, playOnAwakeStartsTheClipAndPlayingWithoutAClipDoesNothing) {
    const AudioClip& music = clip("BG", 10.0f);
    AudioSource* withClip = nullptr;
    AudioSource* withoutClip = nullptr;
    world.start([&](Scene& s) {
        withClip = &s.createObject("Music").addComponent<AudioSource>();
        withClip->clip = &music;
        withClip->playOnAwake = true;
        withoutClip = &s.createObject("Silent").addComponent<AudioSource>();
        withoutClip->playOnAwake = true;
    });
    withoutClip->play();
    world.frames(1);
    EXPECT_TRUE(withClip->isPlaying());
    EXPECT_FALSE(withoutClip->isPlaying());
    // Playing without a clip is an accepted state, so it must not write to the log either.
    EXPECT_TRUE(world.log.lines().empty());
}

} // namespace
