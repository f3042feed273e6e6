/*
 * Checks that clips run on scaled time, hold while frozen or disabled, loop, replace one another
 * and turn their object. The fixture puts a LegacyAnimation on "Door", a child of "House", with a
 * one-second clip that ends and a half-second clip that loops. Tests start a clip with play, push
 * the world forward by frames or seconds, then ask isPlaying. The turning tests add a third clip
 * and read the door's local rotation.
 */
#include "engine/animation/LegacyAnimation.h"

#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using engine::LegacyAnimation;
using engine::Scene;

namespace {

// Starts a clip from its own update in a chosen frame, as game code does.
class ClipStarter : public engine::Component {
public:
    // The test fills these three fields before the first frame; update uses the pointer without
    // checking it.
    LegacyAnimation* animation = nullptr;
    std::uint64_t frame = 0;
    std::string clip;

protected:
    void update() override {
        // Equality, not "at least", makes this a single start. With >= the clip would be started
        // again in later frames and not reach its end.
        if (time().frameCount() == frame) animation->play(clip);
    }
};

class LegacyAnimationTest : public ::testing::Test {
protected:
    // Must be called before a test touches `door`, which is null until the callback has run.
    // "Open" lasts 1 s and ends; "Idle" lasts 0.5 s and repeats.
    LegacyAnimation& startDoor() {
        world.start([&](Scene& s) {
            SceneObject& house = s.createObject("House");
            door = &s.createObject("Door", &house).addComponent<LegacyAnimation>();
            door->clips = {{"Open", 1.0f, false}, {"Idle", 0.5f, true}};
        });
        return *door;
    }
    using SceneObject = engine::SceneObject;

    TestWorld world;
    LegacyAnimation* door = nullptr;
};

struct TimingCase {
    float timeScale;
    // Frames until a one-second clip is over, at 60 frames a second: 60 / timeScale, so half speed
    // takes 120 and double speed 30.
    int framesToEnd;
    friend std::ostream& operator<<(std::ostream& out, const TimingCase& c) {
        return out << "time scale " << c.timeScale;
    }
};

class ClipTiming : public LegacyAnimationTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(ClipTiming, playsForItsLengthInScaledTime) {
    LegacyAnimation& animation = startDoor();
    world.engine().time().setTimeScale(GetParam().timeScale);
    ASSERT_TRUE(animation.play("Open"));
    // Stops one frame short, so that the two checks together pin the end to a single frame.
    world.frames(GetParam().framesToEnd - 1);
    EXPECT_TRUE(animation.isPlaying("Open"));
    world.frames(1);
    EXPECT_FALSE(animation.isPlaying());
    // The name of the last clip outlives its playback, so current() alone does not tell whether
    // something is playing.
    EXPECT_EQ(animation.current(), "Open");
}

INSTANTIATE_TEST_SUITE_P(TimeScales, ClipTiming,
                         ::testing::Values(TimingCase{1.0f, 60}, TimingCase{0.5f, 120},
                                           TimingCase{2.0f, 30}),
                         [](const auto& c) { return "timeScale" + numberName(c.param.timeScale); });

TEST_F(LegacyAnimationTest, frozenTimeHoldsTheClipAndResumingFinishesIt) {
    LegacyAnimation& animation = startDoor();
    animation.play("Open");
    // Half the clip runs, ten frozen seconds add nothing, and the second half then completes it:
    // 0.5 + 0 + 0.5 = 1 s.
    world.advance(0.5);
    world.engine().time().setTimeScale(0.0f);
    world.advance(10.0);
    EXPECT_TRUE(animation.isPlaying());
    world.engine().time().setTimeScale(1.0f);
    world.advance(0.5);
    EXPECT_FALSE(animation.isPlaying());
}

TEST_F(LegacyAnimationTest, clipStartedInAFrameRunsTheSameTimeWhereverItsStarterUpdates) {
    for (const bool starterFirst : {true, false}) {
        // Each order needs its own world, because the order in which the components are added is
        // what is being varied.
        TestWorld fresh;
        LegacyAnimation* animation = nullptr;
        fresh.start([&](Scene& s) {
            SceneObject& object = s.createObject("Door");
            // Either the starter is added before the animation or, two lines down, after it. If
            // update order changed the length, the two passes would end a frame apart.
            ClipStarter* starter = starterFirst ? &object.addComponent<ClipStarter>() : nullptr;
            animation = &object.addComponent<LegacyAnimation>();
            if (!starter) starter = &object.addComponent<ClipStarter>();
            animation->clips = {{"Open", 1.0f, false}};
            starter->animation = animation;
            starter->frame = 5;
            starter->clip = "Open";
        });
        // 4 frames lead up to the start and 59 more leave the clip one frame from its end, so 63
        // frames in it still plays and the 64th ends it.
        fresh.frames(4 + 59);
        EXPECT_TRUE(animation->isPlaying()) << "starter first: " << starterFirst;
        fresh.frames(1);
        EXPECT_FALSE(animation->isPlaying()) << "starter first: " << starterFirst;
    }
}

TEST_F(LegacyAnimationTest, loopingClipPlaysUntilStoppedOrReplaced) {
    LegacyAnimation& animation = startDoor();
    animation.play("Idle");
    // Three seconds is six passes of the 0.5 s clip.
    world.advance(3.0);
    EXPECT_TRUE(animation.isPlaying("Idle"));
    // Replacing needs no stop() first: "Idle" is over as soon as play returns, before another
    // frame runs.
    animation.play("Open");
    EXPECT_FALSE(animation.isPlaying("Idle"));
    EXPECT_TRUE(animation.isPlaying("Open"));
    animation.stop();
    EXPECT_FALSE(animation.isPlaying());
}

TEST_F(LegacyAnimationTest, unknownClipIsReportedAndLeavesTheCurrentClipPlaying) {
    LegacyAnimation& animation = startDoor();
    animation.play("Idle");
    // A failed play returns false and changes nothing, so "Idle" goes on. The message names the
    // object by its path from the root.
    EXPECT_FALSE(animation.play("Close"));
    EXPECT_TRUE(world.log.contains("Animation 'Close' not found on House/Door"));
    EXPECT_TRUE(animation.isPlaying("Idle"));
}

TEST_F(LegacyAnimationTest, disabledAnimationHoldsItsClip) {
    LegacyAnimation& animation = startDoor();
    animation.play("Open");
    animation.setEnabled(false);
    // Two seconds would finish the 1 s clip if it still ran. While disabled it counts as playing
    // but its clock stands still, so it needs the full second afterwards.
    world.advance(2.0);
    EXPECT_TRUE(animation.isPlaying());
    animation.setEnabled(true);
    world.advance(1.0);
    EXPECT_FALSE(animation.isPlaying());
}

} // namespace

namespace {

// Adds a clip with a target rotation to the door, and a way to measure the door's turn in degrees.
class TurningClip : public LegacyAnimationTest {
protected:
    LegacyAnimation& startSwingingDoor() {
        LegacyAnimation& leaf = startDoor();
        LegacyAnimation::Clip swing{"Swing", 1.0f, false};
        swing.turns = true;
        // A quarter turn about the vertical axis. The door starts unrotated, so this target is
        // also the expected yaw of 90.
        swing.rotation = glm::angleAxis(glm::radians(90.0f), engine::Vec3(0.0f, 1.0f, 0.0f));
        leaf.clips.push_back(swing);
        return leaf;
    }
    float yawDegrees() const {
        // A turn by t about +y takes (1, 0, 0) to (cos t, 0, -sin t), hence the minus on z. At 90
        // degrees the vector is (0, 0, -1), and atan2(1, 0) gives 90 back.
        const engine::Vec3 facing = door->object().localRotation() * engine::Vec3(1.0f, 0.0f, 0.0f);
        return glm::degrees(std::atan2(-facing.z, facing.x));
    }
};

TEST_F(TurningClip, easesItsObjectToTheClipsRotationOverItsLength) {
    LegacyAnimation& leaf = startSwingingDoor();
    leaf.play("Swing");
    world.advance(0.5);
    // Halfway in time is halfway in angle. The wider tolerance is for this point in mid-motion; at
    // the end the target must be met closely.
    EXPECT_NEAR(yawDegrees(), 45.0f, 1.0f);
    world.advance(0.5);
    EXPECT_NEAR(yawDegrees(), 90.0f, 1e-3f);
    // Another second after the end shows that the rotation is kept and does not overshoot or
    // spring back.
    world.advance(1.0);
    EXPECT_NEAR(yawDegrees(), 90.0f, 1e-3f);
    EXPECT_FALSE(leaf.isPlaying());
}

TEST_F(TurningClip, aClipThatDoesNotTurnLeavesTheObjectWhereTheLastTurnPutIt) {
    LegacyAnimation& leaf = startSwingingDoor();
    leaf.play("Swing");
    world.advance(1.0);
    // "Open" has no rotation of its own. Were it treated as a turn to its default rotation, the
    // yaw would leave 90.
    leaf.play("Open");
    world.advance(1.0);
    EXPECT_NEAR(yawDegrees(), 90.0f, 1e-3f);
}

} // namespace
