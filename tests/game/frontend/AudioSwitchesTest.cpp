/*
 * Checks that the stored music and sound switches set the two volumes when the first scene starts.
 * Each case writes its keys, starts a scene holding AudioSwitches and reads the gains back from
 * the audio system.
 */
#include "game/frontend/AudioSwitches.h"

#include "engine/audio/AudioSystem.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

struct Stored {
    const char* name;
    int music; // -1: absent
    int sound;
    float musicGain;
    float effectsGain;
};

class StoredSwitches : public ::testing::TestWithParam<Stored> {};

// The first scene puts the switches as the player left them in force.
TEST_P(StoredSwitches, areHeardFromTheFirstScenesStart) {
    TestWorld world;
    // A key marked -1 is not written at all, as on a first run, and must then be heard at full
    // volume. Writing comes before start() because the stored values have to take effect as the
    // scene starts.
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

} // namespace
