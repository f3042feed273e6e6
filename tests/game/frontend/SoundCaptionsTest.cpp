/*
 * Plays one clip from a speaker at a set distance and compares the caption line with the text
 * expected for it. Each case builds its own world, sets the captions option before the scene
 * starts, and gives the same two captions to a SoundCaptions component that writes to the line.
 * The line is read once soon after the sound and again after three seconds, when it must be empty.
 */
#include "game/frontend/SoundCaptions.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/settings/OptionTable.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Text.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

struct HeardCase {
    const char* name;
    const char* clip;
    float distance;
    bool captionsOn;
    const char* shown;
};

class SoundCaption : public ::testing::TestWithParam<HeardCase> {};

TEST_P(SoundCaption, showsTheSoundsAPlayerMustReadWhenTurnedOn) {
    TestWorld world;
    engine::AudioSystem& audio = world.engine().audio();
    const engine::AudioClip& clip = audio.addClip(GetParam().clip, 1.0f);
    world.settings().setInt(engine::options::kSoundCaptions, GetParam().captionsOn ? 1 : 0);
    engine::Text* line = nullptr;
    engine::AudioSource* source = nullptr;
    world.start([&](engine::Scene& s) {
        line = &s.createObject("Line").addComponent<engine::Text>();
        auto& captions = s.createObject("Captions").addComponent<game::SoundCaptions>();
        captions.line = line;
        // The first text is the start of a clip name, so "MomStep" also covers "MomStep3". The
        // number is how far the caption reaches: with 10, a step at 4 is shown and one at 25 is
        // not. Zero sets no limit, so the door is shown even at 40.
        captions.captions = {{"MomStep", "[Footsteps, close]", 10.0f},
                             {"DoorOpen", "[A door opens]", 0.0f}};
        engine::SceneObject& speaker = s.createObject("Speaker");
        speaker.setPosition({GetParam().distance, 0.0f, 0.0f});
        source = &speaker.addComponent<engine::AudioSource>();
        source->spatial = true;
    });
    source->playOneShot(clip);
    world.frames(2);
    EXPECT_EQ(line->text, GetParam().shown);
    world.advance(3.0);
    EXPECT_EQ(line->text, "") << "a caption goes after its time";
}

INSTANTIATE_TEST_SUITE_P(
    Clips, SoundCaption,
    ::testing::Values(HeardCase{"her step near", "MomStep3", 4.0f, true, "[Footsteps, close]"},
                      HeardCase{"her step far off", "MomStep3", 25.0f, true, ""},
                      HeardCase{"a door anywhere", "DoorOpen", 40.0f, true, "[A door opens]"},
                      HeardCase{"captions off", "DoorOpen", 1.0f, false, ""},
                      HeardCase{"a sound with no caption", "GunShot", 1.0f, true, ""}),
    CaseName());

} // namespace
