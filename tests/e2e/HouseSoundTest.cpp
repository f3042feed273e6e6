/*
 * Plays the house in process with a capture device in place of a real one, then checks which clips
 * started, on which frame, from where and how loud. The device has to be in the engine before the
 * scene is entered, so that the scene's sounds go to it. The cases then drive the world frame by
 * frame and filter the recorded events by kind and by the start of the clip's name.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/audio/CaptureDevice.h"
#include "engine/math/Euler.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Input.h"
#include "game/mother/Enemy.h"
#include "game/mother/FieldProbe.h"
#include "kit/PlayerController.h"
#include "support/ShippedGame.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

using engine::CaptureDevice;
using engine::Vec3;

// The shipped house as a returning player finds it, heard through a capture device.
class HouseSound : public ::testing::Test {
protected:
    void SetUp() override {
        auto device = std::make_unique<CaptureDevice>();
        // The raw pointer is taken before the move, since the engine owns the device from then on;
        // it is good for as long as the engine keeps that device.
        capture = device.get();
        world.engine().audio().setDevice(std::move(device));
        shipped.storeReturningPlayer();
        shipped.enter("GamePlay", 3);
        mother = shipped.find("Mother").getComponent<game::Enemy>();
    }
    int catchState() { return describedField<int>(*mother, "catchPlayerState"); }
    // She is put a step from him, facing him, and plays on until she has him.
    void caughtFromAStepAway() {
        const Vec3 boy = shipped.find("Player").position();
        ASSERT_TRUE(
            mother->object().getComponent<engine::NavAgent>()->warp(boy + Vec3(1.1f, 0, 0)));
        // She stands 1.1 along x from him, so a yaw of 270 degrees turns her towards negative x,
        // back at him.
        mother->object().setRotation(engine::fromEulerDegrees({0.0f, 270.0f, 0.0f}));
        int frames = 0;
        // The loop stops right after the frame that changes her state, which lets a case tie the
        // catch to the capture's frame count. It gives up after 120 frames, two seconds of play.
        while (catchState() == 0 && frames++ < 120)
            world.frames(1);
        ASSERT_NE(catchState(), 0) << "she caught him";
    }
    // The loudest of the boy's steps as he walks for a second, ahead or back.
    float loudestStepWalking(float ahead) {
        // Events of earlier walks stay in the list, so only those from this index on belong to
        // this walk.
        const std::size_t before = capture->events().size();
        world.engine().input().setMove({0.0f, ahead});
        world.advance(1.0);
        world.engine().input().setMove({0.0f, 0.0f});
        float loudest = 0.0f;
        for (std::size_t i = before; i < capture->events().size(); ++i) {
            const CaptureDevice::Event& event = capture->events()[i];
            if (event.kind == CaptureDevice::Kind::Start &&
                event.state.clip->name.starts_with("BoyStep"))
                loudest = std::max(loudest, event.state.gain);
        }
        // Stays 0 when no step started, so callers check for more than 0 before they compare two
        // walks.
        return loudest;
    }

    TestWorld world;
    ShippedGame shipped{world};
    CaptureDevice* capture = nullptr;
    game::Enemy* mother = nullptr;
};

TEST_F(HouseSound, theCatchStingStartsOnTheFrameOfTheCatchWhereSheStands) {
    // An ASSERT inside a helper leaves only the helper; this wrapper ends the case as well, so
    // nothing below runs without a catch.
    ASSERT_NO_FATAL_FAILURE(caughtFromAStepAway());
    const auto stings = capture->starts("CatchSting");
    ASSERT_EQ(stings.size(), 1u);
    // The capture's count already stands one past the frame just played, hence the minus one.
    EXPECT_EQ(stings.front().frame, capture->frame() - 1) << "on the catch frame, not later";
    EXPECT_TRUE(stings.front().state.positional);
    EXPECT_LT(glm::distance(stings.front().state.position, mother->object().position()), 0.01f);
    EXPECT_GT(stings.front().state.gain, 0.5f) << "she is a step away";
}

TEST_F(HouseSound, herFootstepsFallSilentWhileSheStandsAtTheCatch) {
    ASSERT_NO_FATAL_FAILURE(caughtFromAStepAway());
    // This is the first frame after the catch, so a step that started on the catch frame itself is
    // still allowed.
    const int caught = capture->frame();
    world.advance(1.8); // the punishment level follows two seconds after the catch
    for (const CaptureDevice::Event& event : capture->events())
        EXPECT_FALSE(event.kind == CaptureDevice::Kind::Start && event.frame >= caught &&
                     event.state.clip->name.starts_with("MomStep"))
            << "a step " << event.frame - caught << " frames after the catch";
}

// Heard from the spawn, across the house from his chair.
TEST_F(HouseSound, theFathersRemarksComeFromHisChairAndFadeAcrossTheHouse) {
    world.advance(12.0);
    const Vec3 chair = shipped.find("House/Father").position();
    int remarks = 0;
    for (const CaptureDevice::Event& event : capture->events()) {
        if (event.kind != CaptureDevice::Kind::Start ||
            !event.state.clip->name.starts_with("DadRemark"))
            continue;
        ++remarks;
        EXPECT_TRUE(event.state.positional);
        // Only the distance across the floor counts; the sound may come from above the chair's own
        // origin.
        const Vec3 offset = event.state.position - chair;
        EXPECT_LT(glm::length(Vec3(offset.x, 0.0f, offset.z)), 0.5f) << "from his chair";
        EXPECT_LT(event.state.gain, 0.25f) << "faint from the spawn";
    }
    // Without a minimum count the checks in the loop would pass on a run in which he said nothing.
    EXPECT_GE(remarks, 2);
}

TEST_F(HouseSound, theBoysOwnStepsAreHeardAndQuieterCrouched) {
    // With her out of play no catch can cut the two walks short.
    mother->object().setActive(false);
    const float standing = loudestStepWalking(1.0f);
    EXPECT_GT(standing, 0.2f);
    world.engine().input().press("Crouch");
    world.frames(1);
    world.engine().input().release("Crouch");
    ASSERT_TRUE(shipped.find("Player").getComponent<kit::PlayerController>()->crouching);
    // He walks back over the ground he has just covered, so the second walk has room even if the
    // first ended near a wall.
    const float crouched = loudestStepWalking(-1.0f);
    EXPECT_GT(crouched, 0.0f);
    EXPECT_LT(crouched, 0.6f * standing);
}

TEST_F(HouseSound, theStoredVolumeIsTheGainOfTheEarOnThePlayersCamera) {
    world.settings().setFloat("Volume", 0.4f);
    // SetUp has already entered the house with the earlier volume, so it is entered again after
    // the change. The `mother` pointer dates from the first entry and is not used here.
    shipped.enter("GamePlay", 3);
    EXPECT_FLOAT_EQ(capture->listenerGain(), 0.4f);
    EXPECT_EQ(capture->listenerPosition(), shipped.find("Player/Camera").position());
}

// Heard from the spawn, where he waits for her, while she walks her rounds
// and comes for him: each step is louder the nearer she is, and her nearest
// step is much louder than her farthest.
TEST_F(HouseSound, theMothersFootstepsAreLouderAsSheNears) {
    // A catch would silence her steps, as an earlier case shows, and this one needs a whole minute
    // of them.
    shipped.find("Player").getComponent<kit::PlayerController>()->catchable = false;
    world.advance(60.0);
    // He never moves in this case, so the ear's place at the end serves for each step of the
    // minute.
    const Vec3 ear = capture->listenerPosition();
    std::vector<std::pair<float, float>> steps; // distance, gain
    for (const CaptureDevice::Event& event : capture->events())
        if (event.kind == CaptureDevice::Kind::Start &&
            event.state.clip->name.starts_with("MomStep"))
            steps.emplace_back(glm::distance(event.state.position, ear), event.state.gain);
    ASSERT_GE(steps.size(), 20u) << "two steps a second while she walks";
    // Pairs sort by distance first, so the gains must then never rise from one entry to the next,
    // and the front and back are the nearest and farthest steps. The small tolerance lets equal
    // gains differ by rounding.
    std::sort(steps.begin(), steps.end());
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_LE(steps[i].second, steps[i - 1].second + 1e-6f)
            << "a step " << steps[i].first << " m away is louder than one " << steps[i - 1].first
            << " m away";
    EXPECT_GT(steps.front().second, 2.0f * steps.back().second)
        << "nearest " << steps.front().first << " m, farthest " << steps.back().first << " m";
    EXPECT_TRUE(std::ranges::none_of(steps, [](const auto& s) { return s.first < 1e-3f; }))
        << "her steps sound where she walks, not at the ear";
}

} // namespace
