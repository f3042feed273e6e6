/*
 * Builds a small world in code and drives one wandering mother through idling, wandering, chasing,
 * catching and losing the player. Each test calls startWith first, because the fixture's pointers
 * stay null until that scene exists. A test then places the player, calls StartChasing where a
 * chase is wanted and steps the world. Results are read from the agent's speed, the music source,
 * the Attack trigger and the panel, while the private chase flag is read by name.
 */
#include "game/mother/MotherAIPatroling.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "game/mother/FieldProbe.h"
#include "kit/PlayerController.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using engine::SceneObject;
using engine::Vec3;

namespace {

// A 30 by 30 floor with its navigation mesh, the wandering mother at the
// origin with calm and chase music, a player far away and a hidden panel.
class WanderingMother : public ::testing::Test {
protected:
    // Here musicClips is how many of the two clips she is given, so it must stay between 0 and 2;
    // motherAt is her position before the world starts.
    void startWith(int musicClips = 2, Vec3 motherAt = Vec3(0.0f)) {
        world.start([&](engine::Scene& s) {
            SceneObject& floor = s.createObject("Floor");
            floor.setPosition({0.0f, -0.5f, 0.0f});
            // The box is 1 high and its object sits at y -0.5, so the walking surface comes out at
            // y 0, the height of the mother and the player.
            floor.addComponent<engine::BoxCollider>().size = {30.0f, 1.0f, 30.0f};

            SceneObject& body = s.createObject("Mother");
            body.setPosition(motherAt);
            agent = &body.addComponent<engine::NavAgent>();
            animator = &body.addComponent<engine::Animator>();
            animator->parameters = {{"Attack", "trigger"}};
            mother = &body.addComponent<game::MotherAIPatroling>();

            player = &s.createObject("Player");
            player->setPosition({0.0f, 0.0f, 14.0f});
            panel = &s.createObject("FailedPanel");
            panel->setActive(false);
            music = &s.createObject("Music").addComponent<engine::AudioSource>();
            engine::AudioSystem& audio = s.engine().audio();
            const engine::AudioClip* clips[] = {&audio.addClip("Calm", 60.0f),
                                                &audio.addClip("Chase", 60.0f)};
            // Copies the first musicClips entries: 2 gives her Calm and Chase, 1 leaves her with
            // Calm alone.
            mother->gameplayMusicClips.assign(clips, clips + musicClips);
            mother->player = player;
            mother->failedPanel = panel;
            mother->backgroundMusic = music;
            s.createObject("Navigation").addComponent<engine::NavMeshSurface>();
        });
    }
    Vec3 position() const { return mother->object().position(); }
    // The field is looked up by its name as text, so renaming isChasing in the class also means
    // changing it here.
    bool chasing() { return describedField<bool>(*mother, "isChasing"); }
    // The player `distance` ahead of her, level with her.
    void placePlayer(float distance) {
        // The offset is along world z, so it is ahead of her only while she still faces +z; a
        // negative distance puts him on the other side.
        player->setPosition(position() + Vec3(0.0f, 0.0f, distance));
    }
    // The clip is read only while the source plays; silence gives an empty string, which matches
    // neither clip name.
    std::string playing() const { return music->isPlaying() ? music->clip->name : ""; }

    TestWorld world;
    game::MotherAIPatroling* mother = nullptr;
    engine::NavAgent* agent = nullptr;
    engine::Animator* animator = nullptr;
    SceneObject* player = nullptr;
    SceneObject* panel = nullptr;
    engine::AudioSource* music = nullptr;
};

TEST_F(WanderingMother, takesHerOwnAgentAndAnimatorAndStartsCalmAtWalkingSpeed) {
    startWith();
    EXPECT_EQ(mother->agent.get(), agent);
    EXPECT_EQ(mother->animator.get(), animator);
    EXPECT_EQ(agent->speed, mother->normalSpeed);
    EXPECT_EQ(playing(), "Calm");
}

TEST_F(WanderingMother, idlesThenWandersToRandomPointsNearby) {
    startWith();
    world.frames(1);
    const Vec3 start = position();
    // The frame already run and this wait together end about 0.18 s short of the idle time, so she
    // must still be exactly where she was.
    world.advance(mother->idleTime - 0.2);
    EXPECT_EQ(position(), start);
    std::vector<Vec3> spots;
    for (int i = 0; i < 6; ++i) {
        // Each sample comes a full idle time and one second after the last, which leaves room for
        // a walk between samples.
        world.advance(mother->idleTime + 1.0);
        spots.push_back(position());
    }
    EXPECT_NE(spots.front(), start);
    EXPECT_NE(spots.back(), spots.front());
    // The floor reaches 15 units from the origin along each axis, so every sampled spot must lie
    // inside the circle that fits in it.
    for (const Vec3& spot : spots)
        EXPECT_LT(glm::length(spot), 15.0f);
}

TEST_F(WanderingMother, withNoMeshInReachSheStandsStill) {
    // The floor ends at 15 on both axes, so at 40, 40 there is no mesh near her. The exact
    // comparison below also rules out any drift or fall.
    startWith(2, {40.0f, 0.0f, 40.0f});
    world.advance(10.0);
    EXPECT_EQ(position(), Vec3(40.0f, 0.0f, 40.0f));
}

TEST_F(WanderingMother, aChaseRunsWithTheChaseMusicAndASecondCallChangesNothing) {
    startWith();
    mother->StartChasing();
    EXPECT_EQ(agent->speed, mother->chaseSpeed);
    EXPECT_EQ(playing(), "Chase");
    world.advance(0.5);
    // No frame runs between the two readings, so the time can differ only if the second call
    // restarts the clip, which would throw away the half second already played.
    const float playedFor = music->playbackTime();
    mother->StartChasing();
    EXPECT_EQ(music->playbackTime(), playedFor);
    EXPECT_TRUE(chasing());
}

TEST_F(WanderingMother, withOneClipTheChaseKeepsTheCalmMusic) {
    startWith(1);
    mother->StartChasing();
    EXPECT_EQ(playing(), "Calm");
}

TEST_F(WanderingMother, aChaseRunsAfterThePlayerAndTurnsHerToHim) {
    startWith();
    world.frames(1);
    // He stands to her side at +x while she starts out facing +z, so a forward x above 0.9, within
    // about 26 degrees of him, can come only from turning. Eight units is also too far for a catch
    // and too near to lose him.
    player->setPosition({8.0f, 0.0f, 0.0f});
    mother->StartChasing();
    world.advance(1.0);
    EXPECT_GT(position().x, 2.0f);
    EXPECT_GT(mother->object().forward().x, 0.9f);
}

// What one frame of chase leads to at a given distance. The two flags are separate: a catch leaves
// the chase flag set, and only losing him clears it.
struct ReachCase {
    float distance;
    bool caught;
    bool chasing;
};

class WanderingMotherReach : public WanderingMother,
                             public ::testing::WithParamInterface<ReachCase> {};

// Set apart by whole distances straight ahead, so the limits are met exactly.
TEST_P(WanderingMotherReach, catchesWithinAttackRangeAndGivesUpBeyondFifteen) {
    startWith();
    world.frames(1);
    placePlayer(GetParam().distance);
    mother->StartChasing();
    world.frames(1);
    EXPECT_EQ(animator->triggerSet("Attack"), GetParam().caught);
    // A catch switches off her own component, so its enabled state is the opposite of caught, even
    // at 15.5 where the chase ends without one.
    EXPECT_EQ(mother->enabled(), !GetParam().caught);
    EXPECT_EQ(chasing(), GetParam().chasing);
}

// Both limits are inclusive: 1.5 still catches and 1.75 does not, 15 still chases and 15.5 gives
// up.
INSTANTIATE_TEST_SUITE_P(AttackAndLoseDistances, WanderingMotherReach,
                         ::testing::Values(ReachCase{1.0f, true, true}, ReachCase{1.5f, true, true},
                                           ReachCase{1.75f, false, true},
                                           ReachCase{15.0f, false, true},
                                           ReachCase{15.5f, false, false}),
                         [](const auto& c) { return numberName(c.param.distance) + "m"; });

TEST_F(WanderingMother, aCatchStopsHerAndShowsTheFailedPanelOneSecondLater) {
    startWith();
    world.frames(1);
    placePlayer(1.0f);
    mother->StartChasing();
    world.frames(1);
    EXPECT_FALSE(agent->enabled());
    // The panel is still hidden at 0.9 s and shown by 1.1 s, which brackets the one second delay.
    // It has to run on although the catch has disabled her component.
    world.advance(0.9);
    EXPECT_FALSE(panel->activeSelf());
    world.advance(0.2);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(WanderingMother, theCaughtPlayerWalksNoFurtherUnderTheFailedPanel) {
    startWith();
    auto& controller = player->addComponent<kit::PlayerController>();
    world.frames(1);
    placePlayer(1.0f);
    mother->StartChasing();
    // The forward input stays held to the end of the test, so only the lock can keep him in place.
    world.engine().input().setMove({0.0f, 1.0f});
    world.frames(1);
    // Taken after the catching frame, since he may still have moved during it; from here on his
    // position must not change at all.
    const Vec3 caughtAt = player->position();
    world.advance(2.0);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(controller.locked);
    EXPECT_EQ(player->position(), caughtAt);
}

TEST_F(WanderingMother, aLostChaseSendsHerBackToWanderingWithTheCalmMusic) {
    startWith();
    world.frames(1);
    mother->StartChasing();
    world.advance(0.5);
    // He starts 14 units away, inside the limit of 15, so the chase holds until this puts him 16
    // units from her.
    placePlayer(-16.0f);
    world.frames(1);
    EXPECT_FALSE(chasing());
    EXPECT_TRUE(mother->enabled());
    EXPECT_EQ(agent->speed, mother->normalSpeed);
    EXPECT_EQ(playing(), "Calm");
    const Vec3 lostAt = position();
    world.advance(mother->idleTime + 1.0);
    EXPECT_NE(position(), lostAt);
}

} // namespace
