/*
 * Touches a door from either side and checks its state, clip, sounds, hint line and the
 * locked-door flag. state is 0 for shut, 1 after OpenA and 2 after OpenB, and the closing clip
 * goes by that number. Touches go straight to InteractDoor or through a side's InteractWithDoor.
 * Time moves when a test advances the world, so a swing must be given time to end before the next
 * touch counts.
 */
#include "game/doors/Door.h"

#include "engine/animation/LegacyAnimation.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/audio/ClipSequencer.h"
#include "game/doors/DoorScene.h"
#include "game/doors/DoorSiders.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Strings = std::vector<std::string>;

namespace {

class DoorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The flag is static, so one raised by an earlier test would show up in the reactionDue
        // checks.
        game::ClipSequencer::forgetLockedDoor();
        world.start([this](engine::Scene& s) { scene.build(s); });
    }
    game::Door& door() { return *scene.door; }
    void letClipEnd() { world.advance(DoorScene::kSwingSeconds + 0.1); }
    bool hintShown() const { return scene.hint->object().activeSelf(); }

    TestWorld world;
    DoorScene scene;
};

struct OpenCase {
    int side;
    const char* clip;
    int state;
};

class DoorOpening : public DoorTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(DoorOpening, swingsAwayFromTheSideItWasTouchedFrom) {
    door().InteractDoor(GetParam().side);
    EXPECT_EQ(scene.animation->current(), GetParam().clip);
    EXPECT_TRUE(scene.animation->isPlaying());
    EXPECT_EQ(door().state, GetParam().state);
    EXPECT_EQ(soundsPlaying(world.engine()), Strings{"open"});
}

// 0 is side A; the other numbers tried, 1, 5 and -1, all act as side B.
INSTANTIATE_TEST_SUITE_P(Sides, DoorOpening,
                         ::testing::Values(OpenCase{0, "OpenA", 1}, OpenCase{1, "OpenB", 2},
                                           OpenCase{5, "OpenB", 2}, OpenCase{-1, "OpenB", 2}),
                         [](const auto& c) {
                             return caseName("side " + numberName(c.param.side));
                         });

struct CloseCase {
    int openedFrom;
    int closedFrom;
    const char* clip;
};

class DoorClosing : public DoorTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(DoorClosing, swingsBackTheWayItOpenedWhicheverSideClosesIt) {
    door().InteractDoor(GetParam().openedFrom);
    letClipEnd();
    // The way back follows the state the opening left: opened from 0 the state is 1, so a touch
    // from side 1 still plays CloseA.
    door().InteractDoor(GetParam().closedFrom);
    EXPECT_EQ(scene.animation->current(), GetParam().clip);
    EXPECT_EQ(door().state, 0);
    EXPECT_EQ(soundsPlaying(world.engine()), Strings{"close"});
}

INSTANTIATE_TEST_SUITE_P(Sides, DoorClosing,
                         ::testing::Values(CloseCase{0, 0, "CloseA"}, CloseCase{0, 1, "CloseA"},
                                           CloseCase{1, 0, "CloseB"}, CloseCase{1, 1, "CloseB"}),
                         [](const auto& c) {
                             return fmt::format("openedFrom{}ClosedFrom{}",
                                                numberName(c.param.openedFrom),
                                                numberName(c.param.closedFrom));
                         });

TEST_F(DoorTest, aSecondTouchWhileTheDoorSwingsIsIgnored) {
    scene.sideA->InteractWithDoor();
    // Half way through the one-second swing. The touch from side B is dropped and not kept for
    // later, so it takes a new touch after the clip to close the door.
    world.advance(0.5);
    scene.sideB->InteractWithDoor();
    EXPECT_EQ(scene.animation->current(), "OpenA");
    EXPECT_EQ(door().state, 1);
    letClipEnd();
    scene.sideB->InteractWithDoor();
    EXPECT_EQ(scene.animation->current(), "CloseA");
}

struct RefusalCase {
    bool locked;
    int locksCount;
    bool logsLocked;
    bool rattles;
    const char* hintText;
    bool setsIslocked;
};

class DoorRefusal : public DoorTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(DoorRefusal, staysShutAndShowsItsHintForTwoSeconds) {
    door().locked = GetParam().locked;
    door().locksCount = GetParam().locksCount;
    // Drops what was logged while the scene started, so a "Locked" found below comes from this
    // touch.
    world.log.clear();
    scene.sideA->InteractWithDoor();

    EXPECT_EQ(door().state, 0);
    EXPECT_EQ(world.log.contains("Locked"), GetParam().logsLocked);
    EXPECT_EQ(scene.animation->isPlaying("Rattle"), GetParam().rattles);
    EXPECT_EQ(soundsPlaying(world.engine()), GetParam().rattles ? Strings{"try"} : Strings{});
    EXPECT_EQ(game::ClipSequencer::reactionDue(), GetParam().setsIslocked);
    EXPECT_TRUE(hintShown());
    EXPECT_EQ(scene.hint->text, GetParam().hintText);
    // 1.9 and then 2.1 seconds after the touch lie on either side of the two seconds the hint
    // stays.
    world.advance(1.9);
    EXPECT_TRUE(hintShown());
    world.advance(0.2);
    EXPECT_FALSE(hintShown());
}

// The hint goes by locksCount, whether locked is set or not: 1, 2 and 3 give hint entries 0, 1 and
// 2, while 0, 4 and -1 show "before". The flag is raised in the one row with an unlocked door and
// one lock. An unlocked door with two locks shows its hint but neither rattles nor logs.
INSTANTIATE_TEST_SUITE_P(LocksAndBoards, DoorRefusal,
                         ::testing::Values(RefusalCase{true, 0, true, true, "before", false},
                                           RefusalCase{true, 2, true, true, "two boards", false},
                                           RefusalCase{false, 1, false, true, "one lock", true},
                                           RefusalCase{false, 2, false, false, "two boards", false},
                                           RefusalCase{false, 3, true, true, "three boards", false},
                                           RefusalCase{false, 4, true, true, "before", false},
                                           RefusalCase{false, -1, true, true, "before", false}),
                         [](const auto& c) {
                             return caseName(fmt::format("{} with {} locks",
                                                         c.param.locked ? "locked" : "unlocked",
                                                         numberName(c.param.locksCount)));
                         });

TEST_F(DoorTest, overlappingRefusalsShareTheHintAndTheFirstToEndHidesIt) {
    door().locksCount = 2;
    scene.sideA->InteractWithDoor();
    world.advance(1.0);
    scene.sideB->InteractWithDoor();
    // The first hint ends at 2.0 and the second would end at 3.0. At 2.1 the shared line is
    // already hidden, so a later refusal does not extend it.
    world.advance(1.1);
    EXPECT_FALSE(hintShown());
}

TEST_F(DoorTest, theKeyUnlocksWithoutOpeningAndTheNextTouchOpens) {
    door().locked = true;
    door().UnlockDoor();
    EXPECT_FALSE(door().locked);
    EXPECT_EQ(door().state, 0);
    EXPECT_FALSE(scene.animation->isPlaying());
    EXPECT_EQ(soundsPlaying(world.engine()), Strings{"unlock"});
    scene.sideB->InteractWithDoor();
    EXPECT_EQ(door().state, 2);
}

TEST_F(DoorTest, anUnlockedDoorWithLocksLeftStillRefuses) {
    door().locked = true;
    // locked and locksCount bar the door separately: UnlockDoor clears the first and leaves the
    // count, so this touch is refused as on an unlocked door with one lock.
    door().locksCount = 1;
    door().UnlockDoor();
    scene.sideA->InteractWithDoor();
    EXPECT_EQ(door().state, 0);
    EXPECT_TRUE(game::ClipSequencer::reactionDue());
}

TEST_F(DoorTest, theDoorWakesClosedWhateverTheSceneSays) {
    // The fixture's door has already woken, so a second world is needed. Here state is set to 2 in
    // the builder, and waking puts it back to 0.
    TestWorld other;
    DoorScene authored;
    other.start([&](engine::Scene& s) {
        authored.build(s);
        authored.door->state = 2;
    });
    EXPECT_EQ(authored.door->state, 0);
}

struct BodyCase {
    int locksCount;
    bool kinematicAfter;
};

class DoorBody : public DoorTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(DoorBody, isHandedToThePhysicsOnlyWithNoLockLeft) {
    auto& body = door().object().addComponent<engine::Rigidbody>();
    // Set to true first, so that a false afterwards comes from UpdateState. Counts of 0 and -1
    // release the body, and a count of 1 leaves it kinematic.
    body.isKinematic = true;
    door().locksCount = GetParam().locksCount;
    door().UpdateState();
    EXPECT_EQ(body.isKinematic, GetParam().kinematicAfter);
}

INSTANTIATE_TEST_SUITE_P(LocksLeft, DoorBody,
                         ::testing::Values(BodyCase{0, false}, BodyCase{-1, false},
                                           BodyCase{1, true}),
                         [](const auto& c) {
                             return caseName("locks " + numberName(c.param.locksCount));
                         });

TEST_F(DoorTest, updateStateWithoutABodyChangesNothing) {
    door().UpdateState();
    EXPECT_EQ(door().state, 0);
    EXPECT_FALSE(scene.animation->isPlaying());
}

} // namespace
