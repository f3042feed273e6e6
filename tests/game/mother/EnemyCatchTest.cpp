/*
 * Checks how the mother catches the player, in the open and out of a hiding place, and what the
 * catch does to the level, the sounds and the stored settings. The tests follow catchPlayerState:
 * 0 is no catch, 1 the turn towards each other, 2 the hit, 3 her wait handing over a hidden player
 * and 4 the pull-out from a bed. A catch in the open goes from 1 to 2, a chest from 3 through 1 to
 * 2, and a bed from 3 to 4. The stored "attempt" decides between a punishment and the game over,
 * so tests set it before the frame of the catch.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/math/Euler.h"
#include "engine/math/Rotation.h"
#include "engine/navigation/NavAgent.h"
#include "game/level/GameControll.h"
#include "game/mother/CatchTest.h"
#include "kit/HidingPlace.h"
#include "kit/LookAtControl.h"
#include "support/CaseName.h"

#include <limits>
#include <string>

using engine::Vec3;

namespace {

// Degrees between the camera's forward direction and the way to her head.
float cameraOffHead(const engine::SceneObject& camera, const engine::SceneObject& head) {
    // Compares whole rotations, so a camera rolled about its own view direction would count as off
    // too.
    return engine::angleBetween(camera.rotation(),
                                engine::lookRotation(head.position() - camera.position()));
}

TEST_F(CatchTest, aSeenPlayerAtReachIsCaughtAndTheLevelToldToPunishHim) {
    startCatch();
    // He stands about 2.0 away and her reach is 2.5, so the first frame is enough.
    world.frames(1);
    ASSERT_TRUE(caught());
    EXPECT_FALSE(fatherSounds->activeSelf());
    EXPECT_FLOAT_EQ(musicVolume(), 0.5f);
    // startCatch left this sound playing, so silence here is the catch's work.
    EXPECT_FALSE(punish->isPlaying());
    const auto& sounds = world.engine().audio().pointSounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].clip->name, "Caught");
    EXPECT_EQ(sounds[0].position, motherPosition());
    EXPECT_TRUE(mother.model->getBool("ishit"));
    EXPECT_TRUE(mother.player->locked);
    EXPECT_FALSE(mother.agent->enabled());
    EXPECT_EQ(world.settings().getInt("punish"), 1);
}

// His camera already looks at her head, so the blow lands in the catch's frame.
TEST_F(CatchTest, aCameraAlreadyOnHerHeadTakesTheHitInTheFrameOfTheCatch) {
    startCatch();
    world.frames(1);
    // State 1 is passed within the frame, since no turn is left to make.
    EXPECT_EQ(state<int>("catchPlayerState"), 2);
    EXPECT_EQ(mother.body->getInteger("HitID"), 0);
    EXPECT_TRUE(mother.body->triggerSet("HitPlayer"));
    EXPECT_TRUE(cameraAnimation->isPlaying("Hit"));
}

TEST_F(CatchTest, heIsCaughtOnlyOnceUntilSheIsRestarted) {
    startCatch();
    world.frames(1);
    // Restarting clears the catch, and zeroing the setting afterwards makes a new 1 proof of a
    // second catch rather than a leftover of the first.
    enemy().RestartEnemyStats();
    world.settings().setInt("punish", 0);
    world.frames(1);
    EXPECT_EQ(world.settings().getInt("punish"), 1) << "restarted, she catches again";
    world.settings().setInt("punish", 0);
    // Half a second within her reach writes nothing more. The two sounds below are one for the
    // first catch and one for the catch after the restart.
    world.frames(30);
    EXPECT_EQ(world.settings().getInt("punish"), 0);
    EXPECT_EQ(world.engine().audio().pointSounds().size(), 2u);
}

struct ReachCase {
    const char* name;
    // Added to the distance between them, to give her reach.
    float slack;
    bool catchable;
    bool caught;
};

// Each case starts from a mother who already sees the player, which leaves distance and
// catchability as the conditions under test.
class CatchReach : public CatchTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(CatchReach, onlyACatchablePlayerWithinCatchDistanceIsCaught) {
    startCatch();
    holdOffTheCatch();
    // Measured rather than taken from kDistance, because the case with slack 0 needs her reach to
    // equal the true distance to the last bit.
    const float apart = glm::distance(motherPosition(), mother.player->object().position());
    enemy().catchDistance = apart + GetParam().slack;
    mother.player->catchable = GetParam().catchable;
    // Reach and catchability are both in place before this one frame decides.
    world.frames(1);
    EXPECT_EQ(caught(), GetParam().caught);
    EXPECT_EQ(mother.player->locked, GetParam().caught);
}

// The limit itself counts as within reach: slack 0 is caught, while -0.01 leaves him a hundredth
// of a unit too far. The last case has reach to spare and fails on catchability alone.
INSTANTIATE_TEST_SUITE_P(Cases, CatchReach,
                         ::testing::Values(ReachCase{"within", 0.5f, true, true},
                                           ReachCase{"exactlyAtCatchDistance", 0.0f, true, true},
                                           ReachCase{"beyond", -0.01f, true, false},
                                           ReachCase{"notCatchable", 0.5f, false, false}),
                         CaseName());

TEST_F(CatchTest, aHidingPlayerIsNeverCaughtByTheCatchTest) {
    startCatch([](MotherScene& m) { m.standPoint = {0.5f, 0.0f, 0.0f}; });
    // He must hide before a frame runs, as he starts within her reach and would be caught in the
    // first one.
    mother.player->EnterHidingPlace(*mother.bed);
    world.frames(10);
    EXPECT_EQ(state<int>("catchPlayerState"), 0);
    EXPECT_FALSE(mother.player->locked);
}

// The count stored before the catch and what it leads to. With attempt 2 he is punished and the
// count stays 2; with attempt 3 no punishment is stored, the count returns to 0 and the game over
// follows.
struct AttemptCase {
    int attempt;
    bool punished;
    bool gameOver;
    int attemptAfter;
};

class CatchAttempt : public CatchTest, public ::testing::WithParamInterface<AttemptCase> {};

// The fourth catch ("attempt" 3) ends the game instead of a punishment, and
// so does a count no served punishment could leave.
TEST_P(CatchAttempt, theStoredAttemptChoosesPunishmentOrGameOver) {
    startCatch();
    // Has to be stored before the next frame, in which the catch reads it.
    world.settings().setInt("attempt", GetParam().attempt);
    world.frames(1);
    ASSERT_TRUE(caught());
    // The key's presence is tested, not its value, because a game over must not write "punish" at
    // all.
    EXPECT_EQ(world.settings().hasKey("punish"), GetParam().punished);
    EXPECT_EQ(world.settings().getInt("attempt"), GetParam().attemptAfter);
    // Long enough for the game over to leave its "HasSaveGame" key. The count is read again to
    // show that nothing changes it in the meantime.
    world.advance(2.1);
    EXPECT_EQ(world.settings().hasKey("HasSaveGame"), GetParam().gameOver);
    EXPECT_EQ(world.settings().getInt("attempt"), GetParam().attemptAfter);
}

// Both sides of the range 0 to 2 are covered. The values -1, 4 and the largest int end like 3,
// with the count back at 0, so neither a negative nor a huge number slips through as a punishment.
INSTANTIATE_TEST_SUITE_P(
    Values, CatchAttempt,
    ::testing::Values(AttemptCase{0, true, false, 0}, AttemptCase{1, true, false, 1},
                      AttemptCase{2, true, false, 2}, AttemptCase{3, false, true, 0},
                      AttemptCase{4, false, true, 0}, AttemptCase{-1, false, true, 0},
                      AttemptCase{std::numeric_limits<int>::max(), false, true, 0}),
    [](const auto& c) { return caseName("attempt " + numberName(c.param.attempt)); });

TEST_F(CatchTest, afterTheGameOverHasBegunSheCatchesNoMore) {
    startCatch();
    holdOffTheCatch();
    // Called while he is still not catchable. The other way round, the catch could come before the
    // game over and the test would show nothing.
    control->Fail();
    mother.player->catchable = true;
    world.frames(30);
    EXPECT_FALSE(caught());
    EXPECT_TRUE(world.engine().audio().pointSounds().empty());
    EXPECT_FALSE(world.settings().hasKey("punish"));
}

// The fourth catch begins the game over at once; her turn still ends in the blow.
TEST_F(CatchTest, theFourthCatchStillTurnsToItsHit) {
    // From (0.6, 1.8) he is about 1.9 away, still within her reach of 2.5 but off her axis.
    startCatch([](MotherScene& m) { m.playerStart = {0.6f, 0.0f, 1.8f}; });
    // Undoes the half turn startCatch gave him. With his back to her the camera has a turn to
    // make, which keeps the state at 1 for the check below.
    mother.player->object().setRotation(engine::kIdentity);
    world.settings().setInt("attempt", 3);
    world.frames(1);
    ASSERT_EQ(state<int>("catchPlayerState"), 1);
    world.advance(1.5);
    EXPECT_EQ(state<int>("catchPlayerState"), 2);
    EXPECT_EQ(cameraAnimation->current(), "Hit");
}

// An offset of the camera from her head, and whether the hit comes in spite of it.
struct SnapCase {
    float degrees;
    bool hit;
};

class CatchSnap : public CatchTest, public ::testing::WithParamInterface<SnapCase> {};

// With no turning speed only a camera already close enough to her head
// takes the hit; the others stay turned towards her for good.
TEST_P(CatchSnap, theHitComesWithinFourDegreesOfHerHead) {
    startCatch();
    // The turn can't make progress at speed 0, so the offset set below is the one the catch
    // judges.
    enemy().playerLookSpeed = 0.0f;
    holdOffTheCatch();
    const engine::Quat towardsHead =
        engine::lookRotation(mother.head->position() - camera->position());
    // Multiplying on the right pitches the camera about its own axis, so it ends exactly that many
    // degrees off her head, whatever direction it had to look in.
    camera->setRotation(towardsHead * engine::fromEulerDegrees({GetParam().degrees, 0.0f, 0.0f}));
    mother.player->catchable = true;
    world.frames(1);
    ASSERT_TRUE(caught());
    world.advance(1.0);
    // A full second later an offset that was too large still waits in state 1.
    EXPECT_EQ(state<int>("catchPlayerState"), GetParam().hit ? 2 : 1);
    EXPECT_EQ(cameraAnimation->current() == "Hit", GetParam().hit);
}

// The limit is inclusive and ignores the sign: 4 and -4 degrees take the hit, 4.01 does not.
INSTANTIATE_TEST_SUITE_P(Offsets, CatchSnap,
                         ::testing::Values(SnapCase{3.0f, true}, SnapCase{4.0f, true},
                                           SnapCase{-4.0f, true}, SnapCase{4.01f, false},
                                           SnapCase{-4.5f, false}, SnapCase{10.0f, false}),
                         [](const auto& c) { return numberName(c.param.degrees) + "Degrees"; });

// He stands off her axis with his back to her: she turns a little and he
// turns round at `playerLookSpeed` degrees a second, while his camera, carried
// by his body and turning on its own too, reaches her head first; the hit
// then squares them up.
TEST_F(CatchTest, theTurnFacesThemToEachOtherAtTheLookSpeedAndEndsInTheHit) {
    const Vec3 at{0.6f, 0.0f, 1.8f};
    startCatch([&](MotherScene& m) { m.playerStart = at; });
    mother.player->object().setRotation(engine::kIdentity);
    enemy().playerLookSpeed = 90.0f;
    // She stands at the origin, so his position is also the direction from her to him, about 18.4
    // degrees off her axis. The way back is the opposite direction, which leaves his body about
    // 161.6 degrees to turn.
    const engine::Quat facingHim = engine::lookRotation(at);
    const engine::Quat facingHer = engine::lookRotation(-at);
    const auto bodyOff = [&] {
        return engine::angleBetween(mother.player->object().rotation(), facingHer);
    };
    world.frames(1);
    ASSERT_EQ(state<int>("catchPlayerState"), 1);
    // Taken after the first frame, so that the difference below covers exactly 30 frames of
    // turning.
    const float before = bodyOff();
    world.frames(30);
    EXPECT_EQ(state<int>("catchPlayerState"), 1);
    // 30 frames are half a second, and 90 degrees a second for that time makes 45 degrees.
    EXPECT_NEAR(before - bodyOff(), 45.0f, 0.1f);
    // About 1.5 s have passed in all by the end of this. At 90 degrees a second his body alone
    // would need about 1.8 s for its 161.6 degrees, so the near-zero angles below show that the
    // hit closed the rest.
    world.advance(1.0);
    ASSERT_EQ(state<int>("catchPlayerState"), 2);
    EXPECT_LT(engine::angleBetween(enemy().object().rotation(), facingHim), 0.01f);
    EXPECT_LT(bodyOff(), 0.01f);
    EXPECT_LT(cameraOffHead(*camera, *mother.head), 0.01f);
    EXPECT_EQ(cameraAnimation->current(), "Hit");
}

// He slips into the hiding place in her sight and is still inside when her
// wait at its stand point ends.
class PullOut : public CatchTest {
protected:
    // Prepares a hiding place of the given kind and puts him in it after she has seen him. He
    // starts about 8.2 away, far beyond her reach, so the frame that lets her see him can't catch
    // him. Both the bed's pull-out clip and the lid's clip are set for either kind, which lets the
    // tests show that the kind picks between them.
    void hideInSight(int kind) {
        startCatch([](MotherScene& m) { m.playerStart = {2.0f, 0.0f, 8.0f}; });
        mother.bed->kind = kind;
        mother.bed->pullOutAnimationID = 2;
        mother.bed->pullOutCameraClip = "PullOutBed";
        lid = &mother.bed->object().addComponent<engine::LegacyAnimation>();
        lid->clips = {{"LidOpen", 1.0f, false}};
        mother.bed->hidingAnimation = lid;
        mother.bed->unhideClip = "LidOpen";
        world.frames(1);
        mother.player->EnterHidingPlace(*mother.bed);
        // Cleared so that a true value found later can't be left over from before he hid.
        mother.model->setBool("ishit", false);
    }
    // Her wait hands him to the catch, which acts on the next frame.
    bool waitEnded() {
        // Waits at most 900 frames, 15 s, and stops at the first state other than 0. A timeout
        // leaves 0 and a catch in the open gives another state, and both return false.
        for (int frame = 0; frame < 15 * 60 && state<int>("catchPlayerState") == 0; ++frame)
            world.frames(1);
        if (state<int>("catchPlayerState") != 3) return false;
        world.frames(1);
        return true;
    }
    // What the catch test does, a pull-out does too: the house falls quiet,
    // her catch sound and pose, and the level told to punish him.
    void expectCaughtAsInTheOpen() {
        EXPECT_EQ(world.settings().getInt("punish"), 1);
        EXPECT_FALSE(fatherSounds->activeSelf());
        EXPECT_FLOAT_EQ(musicVolume(), 0.5f);
        EXPECT_FALSE(punish->isPlaying());
        EXPECT_TRUE(mother.model->getBool("ishit"));
        const auto& sounds = world.engine().audio().pointSounds();
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0].clip->name, "Caught");
    }

    engine::LegacyAnimation* lid = nullptr;
};

TEST_F(PullOut, outOfABedSheStandsAtItsPointAndPullsHimOutFacingHer) {
    hideInSight(kit::HidingPlace::kBed);
    ASSERT_TRUE(waitEnded());
    EXPECT_EQ(state<int>("catchPlayerState"), 4);
    EXPECT_TRUE(mother.look->active);
    // She is placed on the point exactly, hence the comparison without a tolerance.
    EXPECT_EQ(motherPosition(), mother.standPoint);
    EXPECT_LT(
        engine::angleBetween(enemy().object().rotation(), yawRotation(MotherScene::kStandYaw)),
        0.01f);
    const Vec3 toHer = motherPosition() - mother.player->object().position();
    // The height difference is dropped so that he and his camera turn level instead of tilting up
    // or down at her.
    const engine::Quat facingHer = engine::lookRotation({toHer.x, 0.0f, toHer.z});
    EXPECT_LT(engine::angleBetween(mother.player->object().rotation(), facingHer), 0.01f);
    EXPECT_LT(engine::angleBetween(camera->rotation(), facingHer), 0.01f);
    EXPECT_EQ(mother.body->getInteger("HitID"), 2);
    EXPECT_TRUE(mother.body->triggerSet("HitPlayer"));
    EXPECT_TRUE(cameraAnimation->isPlaying("PullOutBed"));
    EXPECT_TRUE(mother.player->locked);
    // The lid has a clip ready, yet a bed leaves it alone; the chest plays it.
    EXPECT_FALSE(lid->isPlaying());
    expectCaughtAsInTheOpen();
    // A bed pull-out does not go on to the turn or the hit, so the state is still 4 after 3 s.
    world.advance(3.0);
    EXPECT_EQ(state<int>("catchPlayerState"), 4);
}

TEST_F(PullOut, outOfAChestTheLidOpensAndTheTurnEndsInTheHit) {
    hideInSight(kit::HidingPlace::kChest);
    ASSERT_TRUE(waitEnded());
    // Unlike the bed, a chest joins the catch in the open at its turn, and so reaches state 2
    // later.
    EXPECT_EQ(state<int>("catchPlayerState"), 1);
    EXPECT_TRUE(lid->isPlaying("LidOpen"));
    EXPECT_TRUE(mother.player->locked);
    EXPECT_FALSE(mother.agent->enabled());
    expectCaughtAsInTheOpen();
    world.advance(3.0);
    EXPECT_EQ(state<int>("catchPlayerState"), 2);
    EXPECT_EQ(cameraAnimation->current(), "Hit");
}

// The kind of place, the stored count and whether a punishment is expected; false means the game
// over.
struct PullOutCase {
    const char* name;
    int kind;
    int attempt;
    bool punished;
};

class PullOutAttempt : public PullOut, public ::testing::WithParamInterface<PullOutCase> {};

// Out of a bed or a chest as in the open: a punishment for "attempt" 0 to 2,
// the game over for any other count.
TEST_P(PullOutAttempt, theStoredAttemptChoosesPunishmentOrGameOver) {
    const PullOutCase c = GetParam();
    hideInSight(c.kind);
    // Stored while her wait is still running, since the catch reads it in the last frame of
    // waitEnded.
    world.settings().setInt("attempt", c.attempt);
    ASSERT_TRUE(waitEnded());
    EXPECT_EQ(world.settings().hasKey("punish"), c.punished);
    world.advance(2.1);
    EXPECT_EQ(world.settings().hasKey("HasSaveGame"), !c.punished);
    // A punishment leaves the count as it was; the game over sets it to 0.
    EXPECT_EQ(world.settings().getInt("attempt"), c.punished ? c.attempt : 0);
}

INSTANTIATE_TEST_SUITE_P(
    BedAndChest, PullOutAttempt,
    ::testing::Values(PullOutCase{"bedFirst", kit::HidingPlace::kBed, 0, true},
                      PullOutCase{"bedFourth", kit::HidingPlace::kBed, 3, false},
                      PullOutCase{"chestThird", kit::HidingPlace::kChest, 2, true},
                      PullOutCase{"chestFourth", kit::HidingPlace::kChest, 3, false},
                      PullOutCase{"chestPastTheCount", kit::HidingPlace::kChest, 5, false}),
    CaseName());

// He got out in the frame her wait ended: she lets him go.
TEST_F(PullOut, aPlayerWhoLeftThePlaceIsNotPulledOutAndSheWalksAgain) {
    hideInSight(kit::HidingPlace::kBed);
    // Runs on until her search reaches state 2, for at most 15 s. The assertion after the loop
    // tells a timeout from success.
    for (int frame = 0; frame < 15 * 60 && state<int>("searchState") != 2; ++frame)
        world.frames(1);
    ASSERT_EQ(state<int>("searchState"), 2);
    mother.player->LeaveHidingPlace();
    // state gives access to the field itself, so the hand-over is written directly. That puts his
    // leaving and the end of her wait into the same frame, which would be hard to hit by timing.
    state<int>("catchPlayerState") = 3;
    world.frames(1);
    EXPECT_EQ(state<int>("catchPlayerState"), 0);
    EXPECT_TRUE(mother.agent->enabled());
    // She also forgets the place, so nothing of the cancelled pull-out is left over.
    EXPECT_EQ(describedTarget(enemy(), "playerHidePlace"), nullptr);
    EXPECT_FALSE(mother.player->locked);
}

} // namespace
