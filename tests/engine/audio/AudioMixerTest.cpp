/*
 * Checks what the audio system tells its output device when sources play, change, move, fall
 * silent or vanish. SetUp installs a CaptureDevice that records starts, stops and current voices,
 * then builds the scene. A test sets up the source, runs at least one frame so that the change
 * reaches the device, and reads the result from `capture`. Positional gain, late devices and
 * running with no device are covered as well.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/CaptureDevice.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

using engine::AudioClip;
using engine::AudioSource;
using engine::CaptureDevice;
using engine::Scene;
using engine::Vec3;

namespace {

// A scene with an ear at the origin and one source, played into a capture device.
class AudioMixer : public ::testing::Test {
protected:
    void SetUp() override {
        auto device = std::make_unique<CaptureDevice>();
        // The raw pointer is taken before the move, since the audio system owns the device
        // afterwards. It is good for as long as that device stays installed.
        capture = device.get();
        world.engine().audio().setDevice(std::move(device));
        world.start([&](Scene& s) {
            s.createObject("Ear").addComponent<engine::AudioListener>();
            source = &s.createObject("Speaker").addComponent<AudioSource>();
        });
    }
    // Voices are looked up by clip name later, so sounds that must be told apart need different
    // names.
    const AudioClip& clip(const char* name, float length) {
        return world.engine().audio().addClip(name, length);
    }
    // The gain of the only voice of `name` sounding now; -1 when there is none or more.
    float gainOf(const char* name) const {
        const auto voices = capture->playing(name);
        // -1 cannot be mistaken for a real gain, so a gain check through this function also checks
        // that exactly one voice has that name.
        return voices.size() == 1 ? voices.front().gain : -1.0f;
    }

    TestWorld world;
    CaptureDevice* capture = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioMixer, aVoiceSoundsAtTheSourcesVolumeAndFollowsItsChanges) {
    source->clip = &clip("Music", 10.0f);
    source->volume = 0.5f;
    source->play();
    world.frames(1);
    EXPECT_FLOAT_EQ(gainOf("Music"), 0.5f);
    // The field is changed while the clip plays, without another play(). The next frame must pass
    // it on to the running voice.
    source->volume = 0.25f;
    world.frames(1);
    EXPECT_FLOAT_EQ(gainOf("Music"), 0.25f);
    EXPECT_EQ(capture->starts("Music").size(), 1u) << "a volume change is not a restart";
}

TEST_F(AudioMixer, aLoopingClipIsOneVoiceForEverAndAnotherEndsWithItsLength) {
    // A second source on the same object: each has its own clip and neither cuts the other off.
    AudioSource& other = source->object().addComponent<AudioSource>();
    source->clip = &clip("Loop", 0.5f);
    source->loop = true;
    other.clip = &clip("Once", 0.5f);
    source->play();
    other.play();
    // Four lengths of the 0.5 s clips. The loop must still be its first voice and not four starts
    // in a row.
    world.advance(2.0);
    ASSERT_EQ(capture->playing("Loop").size(), 1u);
    EXPECT_TRUE(capture->playing("Loop").front().loop);
    EXPECT_EQ(capture->starts("Loop").size(), 1u);
    EXPECT_TRUE(capture->playing("Once").empty());
    EXPECT_EQ(capture->starts("Once").size(), 1u);
}

TEST_F(AudioMixer, theListenerVolumeIsTheDevicesGainAndZeroMutesEverything) {
    source->clip = &clip("Music", 10.0f);
    source->play();
    // The listener's gain goes to the device apart from the voices. If it were multiplied into a
    // voice as well, 0.3 would be applied twice.
    world.engine().audio().setListenerVolume(0.3f);
    world.frames(1);
    EXPECT_FLOAT_EQ(capture->listenerGain(), 0.3f);
    EXPECT_FLOAT_EQ(gainOf("Music"), 1.0f) << "the listener's gain is not in the voice's";
    world.engine().audio().setListenerVolume(0.0f);
    world.frames(1);
    EXPECT_FLOAT_EQ(capture->listenerGain(), 0.0f);
    // A muted voice stays on the device, so that turning the volume up again finds the clip
    // further along and not at its start.
    EXPECT_EQ(capture->playing("Music").size(), 1u) << "muted, the clip's clock goes on";
}

TEST_F(AudioMixer, aClipPlayedOnTheSameSourceCutsOffTheOneBeforeInTheSameFrame) {
    source->clip = &clip("First", 3.0f);
    source->play();
    // 30 frames is half a second into a 3 s clip, so "First" can only go silent by being cut off.
    world.frames(30);
    source->clip = &clip("Second", 3.0f);
    source->play();
    world.frames(1);
    // The device's counter has already moved past the frame just played, so that frame's events
    // carry one less.
    const int frame = capture->frame() - 1;
    EXPECT_TRUE(capture->playing("First").empty());
    ASSERT_EQ(capture->starts("Second").size(), 1u);
    EXPECT_EQ(capture->starts("Second").front().frame, frame);
    EXPECT_FLOAT_EQ(capture->starts("Second").front().offset, 0.0f) << "from its beginning";
    const auto& events = capture->events();
    // The stop of "First" must bear the same frame number as the start of "Second": no gap and no
    // overlap between them.
    const auto cut = std::find_if(events.begin(), events.end(), [](const auto& e) {
        return e.kind == CaptureDevice::Kind::Stop && e.state.clip->name == "First";
    });
    ASSERT_NE(cut, events.end());
    EXPECT_EQ(cut->frame, frame);
}

TEST_F(AudioMixer, oneShotsLayerOverTheClipAndStopWithTheSource) {
    source->clip = &clip("Music", 10.0f);
    source->volume = 0.8f;
    source->play();
    source->playOneShot(clip("Step", 1.0f), 0.5f);
    source->playOneShot(clip("Step", 1.0f), 0.5f);
    world.frames(1);
    EXPECT_EQ(capture->playing("Step").size(), 2u);
    // A one-shot's own scale multiplies the source's volume: 0.8 * 0.5 = 0.4. Both "Step" voices
    // exist at once, so gainOf would give -1 here.
    EXPECT_FLOAT_EQ(capture->playing("Step").front().gain, 0.4f);
    EXPECT_EQ(capture->playing("Music").size(), 1u);
    // One stop() ends the clip and both one-shots, though the 1 s steps and the 10 s music have
    // time left.
    source->stop();
    world.frames(1);
    EXPECT_TRUE(capture->playing().empty());
}

TEST_F(AudioMixer, aHiddenOrDestroyedSourceFallsSilent) {
    source->clip = &clip("Music", 10.0f);
    source->loop = true;
    source->play();
    world.frames(1);
    source->object().setActive(false);
    world.frames(1);
    EXPECT_TRUE(capture->playing().empty());
    source->object().setActive(true);
    // Showing the object does not resume the clip, so it has to be played again before the destroy
    // case can be tried.
    source->play();
    source->playOneShot(clip("Step", 1.0f));
    world.frames(1);
    ASSERT_EQ(capture->playing().size(), 2u);
    // From here on the test asks only the device, since the source goes with its object.
    source->object().destroy();
    world.frames(1);
    EXPECT_TRUE(capture->playing().empty());
}

TEST_F(AudioMixer, aSourceThatIsNotSpatialSoundsTheSameAtAnyDistance) {
    // 25 units away would fade a spatial source heavily; `spatial` is left unset here, so the gain
    // stays 1.
    source->object().setPosition({0.0f, 0.0f, 25.0f});
    source->clip = &clip("Music", 10.0f);
    source->play();
    world.frames(1);
    EXPECT_FLOAT_EQ(gainOf("Music"), 1.0f);
    EXPECT_FALSE(capture->playing("Music").front().positional);
}

// One row of the fade table. The expected gain follows min / (min + rolloff * (d - min)), with d
// the distance held between minDistance and maxDistance.
struct DistanceCase {
    const char* name;
    float distance;
    float minDistance;
    float maxDistance;
    float rolloff;
    float gain;
};

std::ostream& operator<<(std::ostream& out, const DistanceCase& c) {
    return out << c.name;
}

class PositionalGain : public AudioMixer, public ::testing::WithParamInterface<DistanceCase> {};

// A spatial source fades with its distance to the ear, as the designer's
// rolloff says, and a one-shot on it fades the same.
TEST_P(PositionalGain, fadesWithTheDistanceToTheListener) {
    const DistanceCase c = GetParam();
    source->spatial = true;
    source->minDistance = c.minDistance;
    source->maxDistance = c.maxDistance;
    source->rolloff = c.rolloff;
    source->object().setPosition({0.0f, 0.0f, c.distance});
    source->clip = &clip("Steps", 10.0f);
    source->play();
    // The one-shot's clip is named "Step" and the source's "Steps", so that gainOf finds a single
    // voice for each.
    source->playOneShot(clip("Step", 10.0f));
    world.frames(1);
    EXPECT_NEAR(gainOf("Steps"), c.gain, 1e-5f);
    EXPECT_NEAR(gainOf("Step"), c.gain, 1e-5f);
    ASSERT_EQ(capture->playing("Steps").size(), 1u);
    EXPECT_EQ(capture->playing("Steps").front().position, Vec3(0.0f, 0.0f, c.distance));
}

// "steepRolloff": 1 / (1 + 2 * 3) = 1/7. "largeMinDistance": 3 / (3 + 3) = 0.5. "pastMaxDistance"
// counts as 10, not 50: 1 / (1 + 9) = 0.1. In "zeroMinDistance" the expected 0.01 is what a
// minimum of 0.01 gives: 0.01 / (0.01 + 0.99), where a plain zero would silence the source at a
// distance.
INSTANTIATE_TEST_SUITE_P(
    DistancesAndRolloffs, PositionalGain,
    ::testing::Values(DistanceCase{"atTheEar", 0.0f, 1.0f, 30.0f, 1.0f, 1.0f},
                      DistanceCase{"insideMinDistance", 0.8f, 1.0f, 30.0f, 1.0f, 1.0f},
                      DistanceCase{"twiceMinDistance", 2.0f, 1.0f, 30.0f, 1.0f, 0.5f},
                      DistanceCase{"fourMetres", 4.0f, 1.0f, 30.0f, 1.0f, 0.25f},
                      DistanceCase{"steepRolloff", 4.0f, 1.0f, 30.0f, 2.0f, 1.0f / 7.0f},
                      DistanceCase{"gentleRolloff", 5.0f, 1.0f, 30.0f, 0.5f, 1.0f / 3.0f},
                      DistanceCase{"noRolloff", 20.0f, 1.0f, 30.0f, 0.0f, 1.0f},
                      DistanceCase{"largeMinDistance", 6.0f, 3.0f, 30.0f, 1.0f, 0.5f},
                      DistanceCase{"pastMaxDistance", 50.0f, 1.0f, 10.0f, 1.0f, 0.1f},
                      DistanceCase{"zeroMinDistance", 1.0f, 0.0f, 30.0f, 1.0f, 0.01f}),
    CaseName());

TEST_F(AudioMixer, theEarMovesWithItsObjectAndTheGainWithIt) {
    source->spatial = true;
    source->object().setPosition({0.0f, 0.0f, 8.0f});
    source->clip = &clip("Television", 10.0f);
    source->loop = true;
    source->play();
    world.frames(1);
    EXPECT_FLOAT_EQ(gainOf("Television"), 1.0f / 8.0f);
    // The ear moves and the source does not: the distance falls from 8 to 2 and the gain rises
    // from 1/8 to 1/2, so the distance must be worked out afresh as the clip plays.
    world.scene().find("Ear")->setPosition({0.0f, 0.0f, 6.0f});
    world.frames(1);
    EXPECT_FLOAT_EQ(gainOf("Television"), 0.5f);
    EXPECT_EQ(capture->listenerPosition(), Vec3(0.0f, 0.0f, 6.0f));
}

TEST_F(AudioMixer, aSoundAtAPointFadesWithDistanceAndEndsWithItsClip) {
    // No source is involved. Volume and fade multiply: 0.9 at distance 3 gives 0.9 / 3 = 0.3.
    world.engine().audio().playClipAtPoint(clip("Door", 0.5f), {3.0f, 0.0f, 0.0f}, 0.9f);
    world.frames(1);
    EXPECT_NEAR(gainOf("Door"), 0.3f, 1e-6f);
    EXPECT_TRUE(capture->playing("Door").front().positional);
    world.advance(0.5);
    EXPECT_TRUE(capture->playing("Door").empty());
}

TEST_F(AudioMixer, aDeviceThatComesLaterHearsWhatAlreadySoundsFromWhereItIs) {
    source->clip = &clip("Music", 10.0f);
    source->loop = true;
    source->play();
    world.advance(1.0);
    auto device = std::make_unique<CaptureDevice>();
    // `capture` must follow the new device, because setDevice replaces the one it pointed to.
    capture = device.get();
    world.engine().audio().setDevice(std::move(device));
    world.advance(1.0);
    const auto starts = capture->starts("Music");
    ASSERT_EQ(starts.size(), 1u);
    // The new device joins the clip a second in, not at its start. The tolerance of 0.02 s leaves
    // room for one frame of 1/60 s.
    EXPECT_NEAR(starts.front().offset, 1.0f, 0.02f);
    EXPECT_FLOAT_EQ(gainOf("Music"), 1.0f);
    // A voice whose state does not change causes no further events, even over a second of frames.
    EXPECT_EQ(capture->events().size(), 1u) << "a still source is started once";
}

TEST_F(AudioMixer, withoutADeviceNothingIsToldAndTheClocksStillRun) {
    // With the device replaced by none, `capture` is not used in this test; the source itself is
    // asked.
    world.engine().audio().setDevice(nullptr);
    source->clip = &clip("Music", 1.0f);
    source->play();
    world.advance(0.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->playbackTime(), 0.5f);
    // 0.5 + 0.6 = 1.1 s, just past the end of the 1 s clip.
    world.advance(0.6);
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
