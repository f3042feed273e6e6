/*
 * Tests a registry that plays sounds by name, first by the state of its audio sources and the log,
 * then by what a capture device hears. The base fixture gives it four records, and source() finds
 * the matching audio sources by position. The later fixture installs the device before running the
 * same set-up, and its tests step a frame after a change before they ask the device. Other tests
 * load a second scene holding a copy of the registry, or call the named operations with an
 * unregistered name.
 */
#include "game/audio/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/CaptureDevice.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::Scene;
using game::SoundManager;

// A registry with looping music, a cut effect and a name given twice.
class Registry : public ::testing::Test {
protected:
    void SetUp() override {
        // Both clips must exist before the world starts, since addRegistry puts their pointers
        // into the records.
        auto& audio = world.engine().audio();
        musicClip = &audio.addClip("Music", 60.0f);
        cutClip = &audio.addClip("Cut", 0.5f);
        world.start([this](Scene& s) { registry = &addRegistry(s, "Sounds"); });
    }

    SoundManager& addRegistry(Scene& scene, const char* name) {
        auto& added = scene.createObject(name).addComponent<SoundManager>();
        auto& audio = world.engine().audio();
        // The order matters because source() counts in it: 0 is the music, 1 the cut effect, 2 and
        // 3 the two "Step" entries.
        added.sounds = {{"BG", musicClip, 0.8f, true, false},
                        {"CutSfx", cutClip, 1.0f, false, false},
                        {"Step", &audio.addClip("StepA", 1.0f), 1.0f, false, false},
                        {"Step", &audio.addClip("StepB", 1.0f), 1.0f, false, false}};
        return added;
    }

    // The source the registry made for the record at `index`.
    AudioSource& source(std::size_t index) {
        // Components of other types, the registry itself among them, do not move the count.
        std::size_t seen = 0;
        for (const auto& component : registry->object().components())
            if (auto* found = dynamic_cast<AudioSource*>(component.get()))
                if (seen++ == index) return *found;
        throw std::out_of_range("no such source");
    }
    AudioSource& music() { return source(0); }
    AudioSource& cutSource() { return source(1); }

    TestWorld world;
    SoundManager* registry = nullptr;
    const AudioClip* musicClip = nullptr;
    const AudioClip* cutClip = nullptr;
};

TEST_F(Registry, firstFramePlaysTheBackgroundMusicFromItsRecord) {
    world.frames(1);
    EXPECT_EQ(SoundManager::Instance.get(), registry);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().clip, musicClip);
    EXPECT_FLOAT_EQ(music().volume, 0.8f);
    EXPECT_TRUE(music().loop);
    EXPECT_EQ(world.log.count("KB"), 1u);
}

TEST_F(Registry, aCopyInALaterSceneRemovesItselfAndTheMusicPlaysOn) {
    world.addScene("Level", [this](Scene& s) { addRegistry(s, "LevelSounds"); });
    world.advance(1.0);
    // Taken before the load: a restarted track would be back near 0, well under the second already
    // played.
    const float before = music().playbackTime();
    world.engine().scenes().load("Level");
    // These frames let the load and the copy's removal take place before the checks.
    world.frames(2);
    EXPECT_EQ(world.scene().name(), "Level");
    EXPECT_EQ(world.scene().find("LevelSounds"), nullptr);
    EXPECT_EQ(SoundManager::Instance.get(), registry);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_GT(music().playbackTime(), before) << "no restart of the music";
    // Still one such line after the second registry arrived, so the copy went away without logging
    // it.
    EXPECT_EQ(world.log.count("KB"), 1u);
    EXPECT_EQ(world.log.count("Sound 'BG' not found!"), 0u);
}

TEST_F(Registry, mutedSoundStaysSilentUntilUnmutedAndPlayedAgain) {
    world.frames(1);
    registry->MuteSound("BG");
    EXPECT_FALSE(music().isPlaying());
    EXPECT_TRUE(world.log.contains("Sound 'BG' is muted."));

    // Cleared so that the empty log below speaks for the two muted calls alone: they play nothing
    // and log nothing.
    world.log.clear();
    registry->Play("BG");
    registry->PlayOneShot("BG");
    EXPECT_FALSE(music().isPlaying());
    EXPECT_TRUE(music().oneShotsPlaying().empty());
    EXPECT_TRUE(world.log.lines().empty());

    registry->UnmuteSound("BG");
    EXPECT_TRUE(world.log.contains("Sound 'BG' is unmuted."));
    EXPECT_FALSE(music().isPlaying()) << "unmuting does not resume";
    registry->Play("BG");
    EXPECT_TRUE(music().isPlaying());
}

TEST_F(Registry, stopLogsAndSilencesTheSource) {
    world.frames(1);
    registry->Stop("BG");
    EXPECT_FALSE(music().isPlaying());
    EXPECT_TRUE(world.log.contains("Sound 'BG' has been stopped."));
}

TEST_F(Registry, setVolumeChangesTheSourceAndLogsAPlainNumber) {
    for (float volume : {1.0f, 0.5f, 0.7f, 0.0f}) {
        registry->SetVolume("BG", volume);
        EXPECT_FLOAT_EQ(music().volume, volume);
        // The number is written with the shortest digits that give the same float back, so 0.7f
        // reads 0.7 and not 0.699999988.
        EXPECT_EQ(world.log.lines().back().text, fmt::format("Volume of BG set to {}", volume));
    }
    EXPECT_TRUE(world.log.contains("Volume of BG set to 0.5"));
    EXPECT_TRUE(world.log.contains("Volume of BG set to 0"));
    EXPECT_FLOAT_EQ(registry->sounds[0].volume, 0.8f) << "the record keeps its volume";
}

TEST_F(Registry, changedSoundPlaysTheNewClipWhileOneShotsKeepTheRegisteredOne) {
    // The clip is added first because ChangeSound looks it up by name.
    const AudioClip& other = world.engine().audio().addClip("Shatter", 1.0f);
    registry->ChangeSound("CutSfx", "Shatter");
    EXPECT_TRUE(world.log.contains("Sound 'CutSfx' changed to 'Shatter'."));
    registry->Play("CutSfx");
    EXPECT_EQ(cutSource().clip, &other);
    EXPECT_TRUE(cutSource().isPlaying());
    // The source now holds the new clip, yet the one-shot still plays the clip given at
    // registration, so the two calls can sound different under one name.
    registry->PlayOneShot("CutSfx");
    EXPECT_EQ(cutSource().oneShotsPlaying(), std::vector<const AudioClip*>{cutClip});
}

TEST_F(Registry, changingToAnUnknownClipWarnsAndKeepsTheClip) {
    registry->ChangeSound("CutSfx", "Nothing");
    EXPECT_TRUE(world.log.contains("Clip 'Nothing' not found!"));
    EXPECT_EQ(cutSource().clip, cutClip);
}

TEST_F(Registry, aNameGivenTwiceUsesTheLaterSourceAndTheFirstRecordsFlag) {
    // Record 3 is muted, yet Play still starts its source: the flag consulted is that of record 2,
    // the first with this name, while the source is that of the last. Muting record 3 alone
    // therefore silences nothing.
    registry->sounds[3].isMuted = true;
    registry->Play("Step");
    EXPECT_TRUE(source(3).isPlaying());
    EXPECT_FALSE(source(2).isPlaying());
}

TEST_F(Registry, muteAllSilencesTheListenerUntilUnmuteAll) {
    registry->MuteSoundAll();
    EXPECT_FLOAT_EQ(world.engine().audio().listenerVolume(), 0.0f);
    registry->UnmuteSoundAll();
    EXPECT_FLOAT_EQ(world.engine().audio().listenerVolume(), 1.0f);
}

// The warning is compared whole, so it has to match the operation's exact wording; the one from
// SetVolume has no quotes round the name.
struct UnknownNameCase {
    const char* name;
    std::function<void(SoundManager&)> call;
    const char* warning;
};

class UnknownName : public Registry, public ::testing::WithParamInterface<UnknownNameCase> {};

TEST_P(UnknownName, givesExactlyOneWarningAndTouchesNoSource) {
    world.frames(1);
    // The first frame logs a line of its own, which would upset the count of one.
    world.log.clear();
    GetParam().call(*registry);
    ASSERT_EQ(world.log.lines().size(), 1u);
    EXPECT_EQ(world.log.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(world.log.lines()[0].text, GetParam().warning);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_FLOAT_EQ(music().volume, 0.8f);
}

INSTANTIATE_TEST_SUITE_P(
    EveryNamedOperation, UnknownName,
    ::testing::Values(
        UnknownNameCase{"Play", [](SoundManager& r) { r.Play("X"); }, "Sound 'X' not found!"},
        UnknownNameCase{"Stop", [](SoundManager& r) { r.Stop("X"); }, "Sound 'X' not found!"},
        UnknownNameCase{"MuteSound", [](SoundManager& r) { r.MuteSound("X"); },
                        "Sound 'X' not found!"},
        UnknownNameCase{"UnmuteSound", [](SoundManager& r) { r.UnmuteSound("X"); },
                        "Sound 'X' not found!"},
        UnknownNameCase{"ChangeSound", [](SoundManager& r) { r.ChangeSound("X", "Music"); },
                        "Sound 'X' not found!"},
        UnknownNameCase{"PlayOneShot", [](SoundManager& r) { r.PlayOneShot("X"); },
                        "Sound 'X' not found!"},
        UnknownNameCase{"SetVolume", [](SoundManager& r) { r.SetVolume("X", 0.5f); },
                        "Sound X not found!"},
        UnknownNameCase{"NamesAreCaseSensitive", [](SoundManager& r) { r.Play("bg"); },
                        "Sound 'bg' not found!"}),
    CaseName());

} // namespace

namespace {

// What a player hears of the registry's rules, through a capture device.
class HeardRegistry : public Registry {
protected:
    void SetUp() override {
        auto device = std::make_unique<engine::CaptureDevice>();
        // The raw pointer is taken before the move hands the device to the audio system, and it is
        // valid only as long as the device lives there.
        capture = device.get();
        world.engine().audio().setDevice(std::move(device));
        // The device is already in place, so the start of the music in the first frame is captured
        // too.
        Registry::SetUp();
        world.frames(1);
    }
    engine::CaptureDevice* capture = nullptr;
};

TEST_F(HeardRegistry, aMutedSoundFallsSilentAndStaysSoUntilItIsUnmutedAndPlayed) {
    ASSERT_EQ(capture->playing("Music").size(), 1u) << "the music from the first frame";
    EXPECT_FLOAT_EQ(capture->playing("Music").front().gain, 0.8f);
    registry->MuteSound("BG");
    registry->Play("BG");
    registry->PlayOneShot("BG");
    // One frame passes the changes on to the device before it is asked.
    world.frames(1);
    EXPECT_TRUE(capture->playing("Music").empty());
    registry->UnmuteSound("BG");
    world.frames(1);
    EXPECT_TRUE(capture->playing("Music").empty()) << "unmuting alone plays nothing";
    registry->Play("BG");
    world.frames(1);
    EXPECT_EQ(capture->playing("Music").size(), 1u);
}

TEST_F(HeardRegistry, muteAllSilencesTheEarAndTheMusicVolumeIsTheVoicesGain) {
    registry->MuteSoundAll();
    world.frames(1);
    EXPECT_FLOAT_EQ(capture->listenerGain(), 0.0f);
    registry->UnmuteSoundAll();
    // Listener gain and voice gain are separate: the listener returns to 1 while the music's own
    // gain moves from 0.8 to 0.5.
    SoundManager::SetMusicVolume(0.5f);
    world.frames(1);
    EXPECT_FLOAT_EQ(capture->listenerGain(), 1.0f);
    EXPECT_FLOAT_EQ(capture->playing("Music").front().gain, 0.5f);
}

TEST_F(HeardRegistry, aLevelsMusicTakesOverTheBackgroundMusicOnceAndOnlyOnce) {
    const AudioClip& punishment = world.engine().audio().addClip("Punishment", 30.0f);
    SoundManager::PlayMusic(punishment);
    world.frames(1);
    EXPECT_TRUE(capture->playing("Music").empty());
    ASSERT_EQ(capture->playing("Punishment").size(), 1u);
    EXPECT_TRUE(capture->playing("Punishment").front().loop);
    SoundManager::PlayMusic(punishment);
    world.frames(1);
    // Counting starts catches a restart, which would make it 2, while the voices playing would
    // still number one.
    EXPECT_EQ(capture->starts("Punishment").size(), 1u) << "the same music plays on";
}

} // namespace
