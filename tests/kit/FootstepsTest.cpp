/*
 * Runs the boy from PlayerScene for a while with a Footsteps component on his body and reads back
 * the point sounds that the audio system holds. The parameterised test checks how many steps a
 * walk gives, how loud they are and how low they sound, upright and crouched. The second test
 * moves the body without walking and expects silence.
 */
#include "kit/Footsteps.h"

#include "PlayerScene.h"
#include "engine/audio/AudioSystem.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

struct WalkCase {
    const char* name;
    bool crouched;
    Vec2 axes;
    // Steps heard in two seconds: the first half a stride off, then one a stride.
    std::size_t steps;
    // Compared with each step heard, so a case with no steps never uses it.
    float volume;
};

// The boy with steps a stride of 0.75 m apart, clips long enough that every
// step of the walk still sounds at its end.
class BoysSteps : public PlayerScene, public ::testing::TestWithParam<WalkCase> {
protected:
    void SetUp() override {
        start([this](engine::Scene&) {
            auto& feet = player->object().addComponent<kit::Footsteps>();
            feet.steps = {&audio().addClip("StepA", 10.0f), &audio().addClip("StepB", 10.0f)};
            feet.stride = 0.75f;
            feet.volume = 0.6f;
            feet.crouchedVolume = 0.25f;
        });
        world.frames(1);
    }
    engine::AudioSystem& audio() { return world.engine().audio(); }
};

TEST_P(BoysSteps, soundAtHisFeetAsFarAsTheyCarryHim) {
    if (GetParam().crouched) tap("Crouch");
    walk(GetParam().axes, 2.0);
    const auto& heard = audio().pointSounds();
    ASSERT_EQ(heard.size(), GetParam().steps);
    for (const engine::AudioSystem::PointSound& step : heard) {
        EXPECT_FLOAT_EQ(step.volume, GetParam().volume);
        EXPECT_LT(step.position.y, 0.01f) << "at his feet";
    }
}

// PlayerScene walks him at 3 m/s, so two seconds take him 6 m: one step at 0.375 m, then 5.625 /
// 0.75 = 7.5 strides, which makes 8 steps. Crouched he goes 3 m: 2.625 / 0.75 = 3.5, which makes
// 4. Each count ends half a stride from the next, so a frame more or less does not change it.
INSTANTIATE_TEST_SUITE_P(Walks, BoysSteps,
                         ::testing::Values(WalkCase{"walking", false, {0.0f, 1.0f}, 8, 0.6f},
                                           WalkCase{"crouched", true, {0.0f, 1.0f}, 4, 0.25f},
                                           WalkCase{"standing still", false, {0.0f, 0.0f}, 0, 0.0f},
                                           WalkCase{"crouched still", true, {0.0f, 0.0f}, 0, 0.0f}),
                         CaseName());

// Being a TEST_F it has no parameter, so GetParam() must not be called here. Counted as walking,
// the jump of 20 m would be more than twenty strides.
TEST_F(BoysSteps, aBoyPutSomewhereByTheGameTakesNoStep) {
    input().setMove({0.0f, 1.0f});
    world.frames(1);
    body().setPosition({0.0f, 0.0f, 20.0f});
    world.frames(1);
    input().setMove({0.0f, 0.0f});
    EXPECT_TRUE(audio().pointSounds().empty());
}

} // namespace
