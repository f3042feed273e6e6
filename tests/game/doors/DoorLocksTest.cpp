/*
 * Checks how a door held by locks is freed one lock at a time, and how a saved-game loader
 * restores it. Each case calls start(), which has DoorScene build the door and then adds a body,
 * two locks and a loader; the cases act on these and read locksCount, state and isKinematic. A
 * second start() on the same TestWorld stands for the next run, since the settings carry over.
 */
#include "engine/animation/LegacyAnimation.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/settings/Settings.h"
#include "game/doors/Door.h"
#include "game/doors/DoorScene.h"
#include "kit/Lock.h"
#include "kit/SavedGameLoader.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using engine::Scene;

namespace {

// The door held by two boards, with a kinematic body, and a saved-game
// loader that keeps it.
class DoorLocksTest : public ::testing::Test {
protected:
    // Call this before door() or the pointers are used, as they are null until then. A repeated
    // call points them at the new scene's objects.
    void start() {
        world.start([this](Scene& s) {
            scene.build(s);
            body = &scene.door->object().addComponent<engine::Rigidbody>();
            body->isKinematic = true;
            scene.door->locksCount = 2;
            for (kit::Lock** board : {&first, &second}) {
                *board = &s.createObject("Board").addComponent<kit::Lock>();
                (*board)->door = scene.door;
            }
            loader = &s.createObject("Saves").addComponent<kit::SavedGameLoader>();
            loader->doors = {scene.door};
        });
    }
    game::Door& door() { return *scene.door; }

    TestWorld world;
    DoorScene scene;
    engine::Rigidbody* body = nullptr;
    kit::Lock* first = nullptr;
    kit::Lock* second = nullptr;
    kit::SavedGameLoader* loader = nullptr;
};

TEST_F(DoorLocksTest, eachBoardTakenOffCountsOnceAndTheLastFreesTheDoor) {
    start();
    // The same lock is taken off twice, yet the count goes from 2 to 1 and not to 0.
    first->interact(nullptr);
    first->RemoveLock();
    EXPECT_EQ(door().locksCount, 1);
    EXPECT_FALSE(first->object().activeSelf());
    EXPECT_TRUE(body->isKinematic);
    door().InteractDoor(0);
    EXPECT_EQ(door().state, game::Door::kClosed);

    // The touch refused with one lock left plays the 0.5 s rattle; 0.6 s lets it end before the
    // next touch.
    world.advance(DoorScene::kRattleSeconds + 0.1);
    second->interact(nullptr);
    EXPECT_EQ(door().locksCount, 0);
    EXPECT_FALSE(body->isKinematic);
    door().InteractDoor(0);
    EXPECT_EQ(door().state, game::Door::kOpenA);
}

TEST_F(DoorLocksTest, aSavedDoorComesBackOpenWithItsLocksAtTheNextStart) {
    start();
    first->RemoveLock();
    second->RemoveLock();
    door().InteractDoor(1);
    loader->Save();
    world.frames(1);

    // The scene is built again with a closed door, two locks and a kinematic body, so the
    // different values below come from the save.
    start();
    EXPECT_EQ(door().state, game::Door::kOpenB);
    EXPECT_EQ(door().locksCount, 0);
    EXPECT_EQ(scene.animation->current(), "OpenB");
    EXPECT_FALSE(body->isKinematic);
}

TEST_F(DoorLocksTest, aSavedStateThatIsNoDoorStateIsReportedAndLeftOut) {
    start();
    loader->Save();
    const std::string key = "SavedGame/" + door().object().path() + "/state";
    world.settings().setInt(key, 7);
    // Drops earlier lines, so a match below was logged by the second start.
    world.log.clear();
    start();
    EXPECT_EQ(door().state, game::Door::kClosed);
    EXPECT_EQ(door().locksCount, 2);
    EXPECT_TRUE(world.log.contains("SavedGameLoader Saves: " + key +
                                   " holds 7, not a door state; door left as it is"));
}

TEST_F(DoorLocksTest, aDoorWithNothingSavedKeepsItsSceneValues) {
    start();
    EXPECT_EQ(door().locksCount, 2);
    EXPECT_FALSE(scene.animation->isPlaying());
}

} // namespace
