/*
 * Checks how the mother opens a door with the ray from her head and closes it again a second
 * later. The fixture puts a box, the face, into the path of that ray and links it to a real door
 * through a DoorSiders. DoorCheck is called directly, so a test decides when she looks. What she
 * did then shows in the door's state, in the object she remembers and in the log, which gets the
 * face's name at a touch.
 */
#include "engine/animation/LegacyAnimation.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflection/Operations.h"
#include "game/doors/Door.h"
#include "game/doors/DoorScene.h"
#include "game/doors/DoorSiders.h"
#include "game/mother/Enemy.h"
#include "game/mother/FieldProbe.h"
#include "game/mother/MotherScene.h"
#include "kit/PlayerController.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kDoorsLayer = 8;
// Her ray starts a unit above her head and reaches a unit.
constexpr float kRayRise = 1.0f;
constexpr float kCloseWait = 1.0f;

// One face and what a single check makes of it. Door state 0 is closed and 1 is open; remembered
// tells whether she keeps the face as her current door.
struct FaceCase {
    const char* name;
    int layer;
    // From her head to the face, along her forward direction.
    float distance;
    bool hasSide;
    bool locked;
    int stateAfterCheck;
    bool remembered;
};

// The mother facing a door whose solid face stands in her head ray's path;
// the player stands behind her, out of sight.
class MotherDoorRay : public ::testing::Test {
protected:
    // Sets the mother's layer mask and the door's lock after the world has started, then runs one
    // frame. A test may call doorCheck right after this.
    void start(const FaceCase& c) {
        mother.playerStart = {0.0f, 0.0f, -12.0f};
        world.start([&](engine::Scene& s) {
            mother.build(s);
            door.build(s);
            face = &s.createObject("Face");
            face->setLayer(c.layer);
            // The box is 0.1 deep, so moving its centre 0.05 further puts its near side at exactly
            // the distance asked for. At 0.5 the centre is at 0.55.
            face->setPosition({0.0f, mother.headHeight + kRayRise, c.distance + 0.05f});
            face->addComponent<engine::BoxCollider>().size = {1.0f, 0.4f, 0.1f};
            // Without a side the face is a plain collider that leads to no door.
            if (!c.hasSide) return;
            auto& side = face->addComponent<game::DoorSiders>();
            side.genDoor = door.door;
        });
        // A mask with one bit per layer: layer 8 gives 256, and a face on layer 0 does not match
        // it.
        mother.enemy->doorsLayer = 1 << kDoorsLayer;
        door.door->locked = c.locked;
        // Her close comes a second after her touch: the swing must be over by then.
        for (engine::LegacyAnimation::Clip& clip : door.animation->clips)
            clip.length = 0.5f;
        world.frames(1);
    }
    // Called by name through reflection, so renaming the method breaks this at run time and not
    // when compiling.
    void doorCheck() { engine::Operations::call(*mother.enemy, "DoorCheck"); }
    engine::SceneObject* remembered() {
        return describedReference<engine::SceneObject>(*mother.enemy, "Currntdoor");
    }

    TestWorld world;
    MotherScene mother;
    DoorScene door;
    engine::SceneObject* face = nullptr;
};

class MotherDoorRayCases : public MotherDoorRay, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(MotherDoorRayCases, sheTouchesTheDoorSideHerHeadRayMeetsWithinReachOnHerDoorsLayer) {
    const FaceCase& c = GetParam();
    start(c);
    doorCheck();
    EXPECT_EQ(door.door->state, c.stateAfterCheck);
    // A face without a side is still remembered and logged although no door moves, so she notes
    // what the ray met whether or not it leads to a door.
    EXPECT_EQ(remembered(), c.remembered ? face : nullptr);
    EXPECT_EQ(world.log.contains("Face"), c.remembered);
    if (c.hasSide) {
        // The lock survives only where she did not touch the door: a locked door she remembers
        // must come out unlocked.
        EXPECT_EQ(door.door->locked, c.locked && !c.remembered);
    }
}

// The ray reaches one unit, so a face at 0.5 is met and one at 1.2 is not. The case on layer 0 is
// near enough and fails on the layer alone.
INSTANTIATE_TEST_SUITE_P(
    Faces, MotherDoorRayCases,
    ::testing::Values(FaceCase{"freeDoorAhead", kDoorsLayer, 0.5f, true, false, 1, true},
                      FaceCase{"lockedDoorAhead", kDoorsLayer, 0.5f, true, true, 1, true},
                      FaceCase{"faceWithoutASide", kDoorsLayer, 0.5f, false, false, 0, true},
                      FaceCase{"doorOnAnotherLayer", 0, 0.5f, true, false, 0, false},
                      FaceCase{"doorBeyondReach", kDoorsLayer, 1.2f, true, false, 0, false}),
    CaseName());

TEST_F(MotherDoorRay, sheClosesTheDoorASecondLaterUnlockingItAgainFirst) {
    start({"freeDoorAhead", kDoorsLayer, 0.5f, true, false, 1, true});
    doorCheck();
    // Looks at 0.9 s and at 1.1 s, on either side of the one second she waits.
    world.advance(kCloseWait - 0.1);
    EXPECT_EQ(door.door->state, game::Door::kOpenA);
    world.advance(0.2);
    EXPECT_EQ(door.door->state, game::Door::kClosed);
    // The unlock sound comes from the close, in which she unlocks the door before touching it
    // again.
    EXPECT_EQ(soundsPlaying(world.engine()), (std::vector<std::string>{"unlock", "close"}));
    EXPECT_EQ(world.log.count("Face"), 2u) << "named at the touch and at the close";
}

TEST_F(MotherDoorRay, seeingThePlayerCancelsTheCloseAndLeavesTheDoorOpen) {
    start({"freeDoorAhead", kDoorsLayer, 0.5f, true, false, 1, true});
    doorCheck();
    // Moved in front of her while the close is still pending, so she sees him before the second is
    // over.
    mother.player->object().setPosition({0.0f, 0.0f, 8.0f});
    world.advance(kCloseWait + 0.5);
    ASSERT_TRUE(mother.enemy->seePlayer);
    EXPECT_EQ(door.door->state, game::Door::kOpenA);
}

} // namespace
