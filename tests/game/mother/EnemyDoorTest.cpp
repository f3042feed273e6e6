/*
 * Checks the zones at a door that let the mother open it with her head and close it again three
 * seconds later. Each side of the door gets an EnemyDoor, and a small sphere tagged "head" stands
 * in for her. Moving the sphere into a zone is one entry, which leads to two touches: one at once
 * and one after kCloseDelay. What a touch does depends on the door's own state, so the second one
 * closes a door the first has opened, but opens one it has closed.
 */
#include "game/doors/EnemyDoor.h"

#include "engine/animation/LegacyAnimation.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "game/doors/Door.h"
#include "game/doors/DoorScene.h"
#include "game/doors/DoorSiders.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::Vec3;

namespace {

// The door with the mother's zone on both sides and a small collider for
// her head, standing well away from the door.
class MotherAtDoor : public ::testing::Test {
protected:
    static Vec3 away() { return {0.0f, 1.5f, -5.0f}; }
    static Vec3 inSideA() { return DoorScene::position() + Vec3(0.0f, 0.0f, -0.5f); }

    // Another tag gives the same collider without the mark the zones look for.
    void start(const std::string& headTag = "head") {
        world.start([&](engine::Scene& s) {
            scene.build(s);
            scene.sideA->object().addComponent<game::EnemyDoor>();
            scene.sideB->object().addComponent<game::EnemyDoor>();
            head = &s.createObject("Head");
            head->setTag(headTag);
            head->setPosition(away());
            head->addComponent<engine::SphereCollider>().radius = 0.1f;
        });
        world.frames(1);
    }
    // Two frames let the zones notice the move, so these frames count towards a delay that an
    // entry starts.
    void headTo(const Vec3& position) {
        head->setPosition(position);
        world.frames(2);
    }

    TestWorld world;
    DoorScene scene;
    engine::SceneObject* head = nullptr;
};

// The door before her touch and its state after each of the two touches. State 0 is closed, 1 is
// open as side A leaves it and 2 open as side B does.
struct DoorCase {
    const char* name;
    bool locked;
    int locksCount;
    int stateBefore;
    int stateAfterTouch;
    int stateAfterClose;
};

class MotherDoorTouch : public MotherAtDoor, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(MotherDoorTouch, herHeadTouchesTheDoorAndTouchesItAgainThreeSecondsLater) {
    start();
    scene.door->locked = GetParam().locked;
    scene.door->locksCount = GetParam().locksCount;
    scene.door->state = GetParam().stateBefore;
    headTo(inSideA());
    EXPECT_EQ(scene.door->state, GetParam().stateAfterTouch);
    EXPECT_FALSE(scene.door->locked) << "a locked door is unlocked for good";
    // Leaving the zone does not cancel the second touch.
    headTo(away());
    // Stops just short of the delay to show that nothing happens early. The frames spent in headTo
    // make up the rest, so the 0.2 after it carries the time safely past three seconds.
    world.advance(game::EnemyDoor::kCloseDelay - 0.2);
    EXPECT_EQ(scene.door->state, GetParam().stateAfterTouch);
    world.advance(0.2);
    EXPECT_EQ(scene.door->state, GetParam().stateAfterClose);
}

// A closed door goes 0, 1, 0 and one found open goes 2, 0, 1, as her second touch opens it again.
// A barred door stays 0 through both touches, since locksCount is not 0.
INSTANTIATE_TEST_SUITE_P(Doors, MotherDoorTouch,
                         ::testing::Values(DoorCase{"closed", false, 0, 0, 1, 0},
                                           DoorCase{"alreadyOpen", false, 0, 2, 0, 1},
                                           DoorCase{"locked", true, 0, 0, 1, 0},
                                           DoorCase{"barred", false, 2, 0, 0, 0}),
                         CaseName());

TEST_F(MotherAtDoor, aBarredDoorRattlesAtEachOfHerTouches) {
    const std::vector<std::string> rattle{"try"};
    start();
    scene.door->locksCount = 1;
    headTo(inSideA());
    EXPECT_EQ(soundsPlaying(world.engine()), rattle);
    // By now the first rattle has ended, so the sound heard after the remaining two seconds
    // belongs to the second touch.
    world.advance(1.0);
    EXPECT_TRUE(soundsPlaying(world.engine()).empty());
    world.advance(game::EnemyDoor::kCloseDelay - 1.0);
    EXPECT_EQ(soundsPlaying(world.engine()), rattle);
    EXPECT_EQ(scene.animation->current(), "Rattle");
    EXPECT_EQ(scene.door->state, 0);
}

TEST_F(MotherAtDoor, whileClosingIsPendingAnotherEntryIsIgnored) {
    start();
    headTo(inSideA());
    headTo(away());
    world.advance(1.5);
    // Had this entry counted, its touch would have closed the door at about 1.5 s and the pending
    // one would have opened it again, leaving state 1 instead of 0.
    headTo(inSideA());
    world.advance(2.0);
    EXPECT_EQ(scene.door->state, 0) << "closed once, three seconds after the first entry";
    EXPECT_EQ(scene.animation->current(), "CloseA");
}

// The touch while the door still swings is ignored by the door, but the
// touch three seconds later still comes.
TEST_F(MotherAtDoor, aTouchDuringTheSwingIsLostAndTheDoorEndsOpen) {
    start();
    // Opens the door from side B, which gives state 2, and her head comes in while it is still
    // swinging.
    scene.sideB->InteractWithDoor();
    world.frames(1);
    headTo(inSideA());
    EXPECT_EQ(scene.door->state, 2);
    world.advance(game::EnemyDoor::kCloseDelay + 0.1);
    EXPECT_EQ(scene.door->state, 0);
    // Her head is still in the zone, but staying there is no new entry, so no third touch follows
    // and the state remains 0.
    world.advance(game::EnemyDoor::kCloseDelay + 0.1);
    EXPECT_EQ(scene.door->state, 0);
}

TEST_F(MotherAtDoor, aColliderNotTaggedHeadDoesNothing) {
    start("Player");
    headTo(inSideA());
    // Waits past the delay as well, so that a late touch would be noticed along with an immediate
    // one.
    world.advance(game::EnemyDoor::kCloseDelay + 0.1);
    EXPECT_EQ(scene.door->state, 0);
    EXPECT_TRUE(soundsPlaying(world.engine()).empty());
}

} // namespace
