/*
 * Checks when a particle effect counts as playing: for its duration after play(), over a restart,
 * under a zero time scale, while looping, and when stopped or hidden. The fixture starts a scene
 * with one idle effect, and its tests then move the world on by frames or seconds and ask
 * isPlaying(). The last test builds its own world, because playOnAwake has to be set while the
 * scene is still being created.
 */
#include "engine/render/ParticleEffect.h"

#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <ostream>

using engine::ParticleEffect;

namespace {

// A started scene with one effect on its own object.
class ParticleEffectTest : public ::testing::Test {
protected:
    // Sets duration and loop only after start() has returned and does not call play(), so the
    // caller gets an idle effect and decides when the burst begins.
    ParticleEffect& startWithEffect(float duration, bool loop = false) {
        world.start([&](engine::Scene& s) {
            effect = &s.createObject("Splash").addComponent<ParticleEffect>();
        });
        effect->duration = duration;
        effect->loop = loop;
        return *effect;
    }

    TestWorld world;
    ParticleEffect* effect = nullptr;
};

struct BurstCase {
    float fps;
    float duration;
    // googletest prints the parameter through this, so a failure reads "2.5 s at 30 fps" instead
    // of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const BurstCase& c) {
        return out << c.duration << " s at " << c.fps << " fps";
    }
};

class Burst : public ParticleEffectTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(Burst, playsForExactlyItsDurationInScaledTime) {
    const BurstCase c = GetParam();
    ParticleEffect& splash = startWithEffect(c.duration);
    EXPECT_FALSE(splash.isPlaying());
    splash.play();
    // Rounded because the product is a float: 2.5 s at 30 fps gives 75 frames.
    const int frames = static_cast<int>(std::lround(c.duration * c.fps));
    // Frame 74 of those 75 must still play and frame 75 must end it, so an end one frame early or
    // late fails.
    world.frames(frames - 1, c.fps);
    EXPECT_TRUE(splash.isPlaying()) << "one frame before the end";
    world.frames(1, c.fps);
    EXPECT_FALSE(splash.isPlaying()) << "at the end";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, Burst,
                         ::testing::Values(BurstCase{60.0f, 1.0f}, BurstCase{50.0f, 1.0f},
                                           BurstCase{30.0f, 2.5f}),
                         [](const auto& c) {
                             // googletest takes only letters, digits and underscores in a name, so
                             // a duration of 2.5 cannot go in as it stands.
                             return fmt::format("{}sAt{}fps", numberName(c.param.duration),
                                                numberName(c.param.fps));
                         });

TEST_F(ParticleEffectTest, playingAgainStartsTheBurstOver) {
    ParticleEffect& splash = startWithEffect(1.0f);
    splash.play();
    world.advance(0.75);
    splash.play();
    // 1.5 s after the first play() but only 0.75 s after the second, so the burst runs only if the
    // second call reset the clock. Another 0.3 s brings it to 1.05 s, past the end.
    world.advance(0.75);
    EXPECT_TRUE(splash.isPlaying());
    world.advance(0.3);
    EXPECT_FALSE(splash.isPlaying());
}

TEST_F(ParticleEffectTest, aPausedGameHoldsTheBurstAndALoopPlaysUntilStopped) {
    ParticleEffect& splash = startWithEffect(1.0f);
    splash.play();
    world.engine().time().setTimeScale(0.0f);
    world.advance(3.0);
    EXPECT_TRUE(splash.isPlaying());

    world.engine().time().setTimeScale(1.0f);
    // Switched on in the middle of a burst, so loop has to be read while playing and not just in
    // play().
    splash.loop = true;
    world.advance(3.0);
    EXPECT_TRUE(splash.isPlaying());
    splash.stop();
    EXPECT_FALSE(splash.isPlaying());
}

TEST_F(ParticleEffectTest, hidingStopsItAndAHiddenEffectDoesNotStart) {
    ParticleEffect& splash = startWithEffect(5.0f);
    splash.play();
    splash.object().setActive(false);
    EXPECT_FALSE(splash.isPlaying());
    // A start on a hidden object may not be kept for later either, or showing it below would set
    // it off.
    splash.play();
    EXPECT_FALSE(splash.isPlaying());
    splash.object().setActive(true);
    EXPECT_FALSE(splash.isPlaying()) << "showing it again does not resume the burst";
}

TEST(ParticleEffectOnAwake, startsWithItsObject) {
    TestWorld world;
    ParticleEffect* effect = nullptr;
    world.start([&](engine::Scene& s) {
        engine::SceneObject& object = s.createObject("Sparkle");
        // Inactive before the component is added, so playOnAwake is set before the effect can
        // start; activating the object is what starts it.
        object.setActive(false);
        effect = &object.addComponent<ParticleEffect>();
        effect->playOnAwake = true;
    });
    EXPECT_FALSE(effect->isPlaying());
    effect->object().setActive(true);
    EXPECT_TRUE(effect->isPlaying());
}

} // namespace
