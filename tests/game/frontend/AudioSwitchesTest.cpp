/*
 * Checks that the stored "music" and "sound" settings set the audio system's two volumes and
 * silence the right sounds. One suite reads those volumes after starting a scene that holds the
 * switches. The other builds a scene with several ways of making a sound, records what the device
 * is sent and looks up the loudest gain for one clip. Settings are written before the world
 * starts, because the switches have to be in force from the first scene on. Every way is tried in
 * a fresh world with its own switch off and again with the other one off, so silence cannot pass
 * merely because the way never sounds.
 */
#include "game/frontend/AudioSwitches.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/CaptureDevice.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/audio/SoundManager.h"
#include "game/frontend/MenuManager.h"
#include "kit/CollisionSound.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using engine::CaptureDevice;
using engine::Scene;
using engine::SceneObject;
using engine::Vec3;

struct Stored {
    const char* name;
    int music; // -1: absent
    // Follows the same rule as music: a negative value leaves the key unwritten.
    int sound;
    float musicGain;
    float effectsGain;
};

class StoredSwitches : public ::testing::TestWithParam<Stored> {};

// The first scene puts the switches as the player left them in force.
TEST_P(StoredSwitches, areHeardFromTheFirstScenesStart) {
    TestWorld world;
    // A negative value must not reach the store. The "first run" row depends on the keys being
    // missing, and expects both gains to come out at 1.
    if (GetParam().music >= 0) world.settings().setInt("music", GetParam().music);
    if (GetParam().sound >= 0) world.settings().setInt("sound", GetParam().sound);
    world.start(
        [](engine::Scene& s) { s.createObject("Switches").addComponent<game::AudioSwitches>(); });
    EXPECT_FLOAT_EQ(world.engine().audio().musicVolume(), GetParam().musicGain);
    EXPECT_FLOAT_EQ(world.engine().audio().effectsVolume(), GetParam().effectsGain);
}

INSTANTIATE_TEST_SUITE_P(Keys, StoredSwitches,
                         ::testing::Values(Stored{"first run", -1, -1, 1.0f, 1.0f},
                                           Stored{"music off", 0, 1, 0.0f, 1.0f},
                                           Stored{"sound off", 1, 0, 1.0f, 0.0f},
                                           Stored{"both off", 0, 0, 0.0f, 0.0f}),
                         CaseName());

// A first scene with every way the game plays a sound, heard through a
// capture device, the switches as stored before it starts.
class Sounding {
public:
    Sounding(int music, int sound) {
        auto device = std::make_unique<CaptureDevice>();
        // The plain pointer has to be taken before the move, which leaves the unique_ptr empty.
        // The audio system owns the device from then on.
        capture = device.get();
        audio().setDevice(std::move(device));
        world.settings().setInt("music", music);
        world.settings().setInt("sound", sound);
        world.start([this](Scene& s) { build(s); });
    }
    engine::AudioSystem& audio() { return world.engine().audio(); }
    // The loudest any voice of `clip` was sent; -1 when it never sounded.
    float loudest(const char* clip) const {
        // Starting below zero keeps two silences apart: -1 means no voice of the clip began, 0
        // means one was sent but muted. Stop events are passed over, so only gains of sounding
        // voices count.
        float gain = -1.0f;
        for (const CaptureDevice::Event& event : capture->events())
            if (event.kind != CaptureDevice::Kind::Stop && event.state.clip->name == clip)
                gain = std::max(gain, event.state.gain);
        return gain;
    }

    TestWorld world;
    CaptureDevice* capture = nullptr;
    engine::AudioSource* speaker = nullptr;
    game::MenuManager* menu = nullptr;
    engine::Rigidbody* ball = nullptr;

private:
    void build(Scene& s) {
        s.createObject("Switches").addComponent<game::AudioSwitches>();
        auto& sounds = s.createObject("Sounds").addComponent<game::SoundManager>();
        // Voices are matched by clip name, not by the name in this list: playing "CutSfx" is
        // looked up as "Cut".
        sounds.sounds = {{"BG", &audio().addClip("Music", 60.0f), 1.0f, true, false},
                         {"CutSfx", &audio().addClip("Cut", 0.5f), 1.0f, false, false}};
        SceneObject& talker = s.createObject("Speaker");
        speaker = &talker.addComponent<engine::AudioSource>();
        speaker->clip = &audio().addClip("Voice", 2.0f);
        speaker->spatial = true;
        SceneObject& buttons = s.createObject("Menu");
        auto& click = buttons.addComponent<engine::AudioSource>();
        click.clip = &audio().addClip("Click", 0.2f);
        menu = &buttons.addComponent<game::MenuManager>();
        menu->btnclick = click;
        s.createObject("Floor").addComponent<engine::BoxCollider>().size = {4.0f, 0.2f, 4.0f};
        SceneObject& bottle = s.createObject("Bottle");
        bottle.setPosition({0.0f, 1.2f, 0.0f});
        bottle.addComponent<engine::SphereCollider>().radius = 0.1f;
        ball = &bottle.addComponent<engine::Rigidbody>();
        // Hanging still keeps the knock out of the other ways' runs. The bottle's underside is at
        // 1.2 - 0.1 = 1.1; with the floor centred on the origin its top is at 0.1, so once gravity
        // is on the fall is one unit, well within the second that heardWith advances under
        // earthlike gravity.
        ball->useGravity = false;
        bottle.addComponent<kit::CollisionSound>().collisionSound = &audio().addClip("Knock", 2.0f);
    }
};

struct Way {
    const char* name;
    const char* clip;
    bool music;
    std::function<void(Sounding&)> play;
};

class EveryWayOfPlaying : public ::testing::TestWithParam<Way> {
protected:
    // Plays the way's sound with one switch off and returns how loud it was sent.
    static float heardWith(bool musicOn, bool soundOn) {
        Sounding scene(musicOn ? 1 : 0, soundOn ? 1 : 0);
        GetParam().play(scene);
        scene.world.advance(1.0);
        return scene.loudest(GetParam().clip);
    }
};

TEST_P(EveryWayOfPlaying, isSilencedByItsOwnSwitch) {
    // For music this asks for (false, true), for an effect (true, false). The bound accepts both a
    // muted voice at 0 and no voice at all, which reads -1.
    const bool music = GetParam().music;
    EXPECT_LE(heardWith(!music, music), 0.0f) << "switched off, it is not heard";
}

TEST_P(EveryWayOfPlaying, isHeardWithTheOtherSwitchOff) {
    const bool music = GetParam().music;
    EXPECT_GT(heardWith(music, !music), 0.5f);
}

// The music row has an empty action because the scene itself must start "BG". Two rows share the
// clip "Voice" without mixing, as each run has its own Sounding and so its own recorded events.
INSTANTIATE_TEST_SUITE_P(
    Ways, EveryWayOfPlaying,
    ::testing::Values(
        Way{"background music", "Music", true, [](Sounding&) {}},
        Way{"source", "Voice", false, [](Sounding& s) { s.speaker->play(); }},
        Way{"one shot on a source", "Cut", false,
            [](Sounding&) { game::SoundManager::Instance->PlayOneShot("CutSfx"); }},
        Way{"one shot at a point", "Voice", false,
            [](Sounding& s) {
                s.audio().playClipAtPoint(*s.speaker->clip, {1.0f, 0.0f, 0.0f});
            }},
        Way{"collision sound", "Knock", false, [](Sounding& s) { s.ball->useGravity = true; }},
        Way{"interface click", "Click", false, [](Sounding& s) { s.menu->BtnClick(); }}),
    CaseName());

} // namespace
