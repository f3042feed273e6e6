/*
 * Checks that a sound played at a point is listed with its clip, position and volume until the
 * clip's length has passed in unscaled time.
 */
#include "engine/audio/AudioSystem.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

using engine::AudioClip;

namespace {

TEST(AudioSystem, pointSoundsAreRecordedUntilTheirClipEnds) {
    TestWorld world;
    engine::AudioSystem& audio = world.engine().audio();
    const AudioClip& knock = audio.addClip("Knock", 0.5f);
    world.start([](engine::Scene&) {});
    // Frozen game time must not keep the sound alive.
    world.engine().time().setTimeScale(0.0f);
    audio.playClipAtPoint(knock, {1.0f, 0.0f, 2.0f}, 0.8f);
    ASSERT_EQ(audio.pointSounds().size(), 1u);
    EXPECT_EQ(audio.pointSounds()[0].clip, &knock);
    EXPECT_EQ(audio.pointSounds()[0].position, engine::Vec3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(audio.pointSounds()[0].volume, 0.8f);
    // 29 of the 30 frames that 0.5 s takes at 60 a second; the next one removes the entry.
    world.frames(29);
    EXPECT_EQ(audio.pointSounds().size(), 1u);
    world.frames(1);
    EXPECT_TRUE(audio.pointSounds().empty());
}

} // namespace
