#include "engine/Engine.h"
#include "engine/math/Euler.h"
#include "engine/navigation/NavAgent.h"
#include "game/doors/Door.h"
#include "game/mother/Enemy.h"
#include "kit/PlayerController.h"
#include "support/CaseName.h"
#include "support/ShippedGame.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using engine::SceneObject;
using engine::Vec3;

// A place in the shipped house where nothing solid stands between her eyes
// and the boy: where he stands, where she stands facing him, and the door
// opened for it from `openedFrom`, when there is one.
struct SightCase {
    const char* name;
    Vec3 boy;
    Vec3 mother;
    bool crouched;
    const char* door;
    Vec3 openedFrom;
};

// Close, as the last steps of her walk up to him bring her: well inside her
// catch distance and just outside her arm's length.
constexpr float kClose = 0.8f;

// The boy in a doorway, she in the room beyond it or on the near side.
SightCase doorway(const char* name, const char* door, Vec3 centre, Vec3 intoRoom, bool crouched,
                  bool sheIsInTheRoom) {
    const Vec3 side = sheIsInTheRoom ? intoRoom : -intoRoom;
    return {name, centre, centre + side * kClose, crouched, door, centre - intoRoom};
}

SightCase beside(const char* name, Vec3 boy, Vec3 towardsHer, bool crouched) {
    return {name, boy, boy + towardsHer * kClose, crouched, nullptr, {}};
}

std::ostream& operator<<(std::ostream& out, const SightCase& c) {
    return out << c.name;
}

class HouseSight : public ::testing::TestWithParam<SightCase> {
protected:
    void SetUp() override {
        shipped.storeReturningPlayer();
        shipped.enter("GamePlay", 3);
        mother = shipped.find("Mother").getComponent<game::Enemy>();
        player = shipped.find("Player").getComponent<kit::PlayerController>();
    }
    // Touched from the side nearer `from`, it swings open away from there.
    void open(const std::string& path, Vec3 from) {
        game::Door& door = *shipped.find(path + "/Leaf").getComponent<game::Door>();
        door.locked = false;
        const float toA = glm::distance(shipped.find(path + "/Leaf/SideA").position(), from);
        const float toB = glm::distance(shipped.find(path + "/Leaf/SideB").position(), from);
        door.InteractDoor(toA <= toB ? 0 : 1);
        world.advance(1.2);
        ASSERT_NE(door.state, game::Door::kClosed) << path;
    }
    void putMotherFacing(Vec3 at, Vec3 target) {
        ASSERT_TRUE(mother->object().getComponent<engine::NavAgent>()->warp(at)) << "off the mesh";
        const Vec3 to = target - at;
        mother->object().setRotation(
            engine::fromEulerDegrees({0.0f, glm::degrees(std::atan2(to.x, to.z)), 0.0f}));
    }

    TestWorld world;
    ShippedGame shipped{world};
    game::Enemy* mother = nullptr;
    kit::PlayerController* player = nullptr;
};

// In her view cone, within her sight and with nothing solid between her eyes
// and him, he is seen, crouched or standing, wherever he stands: in a
// doorway beside the open door's panel as anywhere else.
TEST_P(HouseSight, sheSeesTheBoyFacingHimFromCloseBy) {
    const SightCase c = GetParam();
    if (c.door) open(c.door, c.openedFrom);
    shipped.find("Player").setPosition(c.boy);
    if (c.crouched) player->ToggleCrouch();
    putMotherFacing(c.mother, c.boy);
    world.frames(2);
    EXPECT_TRUE(mother->seePlayer);
}

const Vec3 kNorth{0, 0, 1};
const Vec3 kSouth{0, 0, -1};
const Vec3 kEast{1, 0, 0};
const Vec3 kWest{-1, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    ShippedHouse, HouseSight,
    ::testing::Values(doorway("living room door from the kitchen", "House/Doors/Door1",
                              {11.5f, 0, 15.5f}, kWest, false, true),
                      doorway("living room door from the kitchen crouched", "House/Doors/Door1",
                              {11.5f, 0, 15.5f}, kWest, true, true),
                      doorway("kitchen door from the living room", "House/Doors/Door1",
                              {11.5f, 0, 15.5f}, kWest, false, false),
                      doorway("living room door from inside", "House/Doors/Door2", {5.5f, 0, 11.5f},
                              kNorth, false, true),
                      doorway("living room door from the hall crouched", "House/Doors/Door2",
                              {5.5f, 0, 11.5f}, kNorth, true, false),
                      doorway("kitchen door from inside", "House/Doors/Door3", {14.5f, 0, 11.5f},
                              kNorth, false, true),
                      doorway("kitchen door from the hall", "House/Doors/Door3", {14.5f, 0, 11.5f},
                              kNorth, false, false),
                      doorway("store door from inside crouched", "House/Doors/Door4",
                              {21.5f, 0, 11.5f}, kNorth, true, true),
                      doorway("store door from the hall", "House/Doors/Door4", {21.5f, 0, 11.5f},
                              kNorth, false, false),
                      doorway("bedroom door from inside", "House/Doors/Door5", {4.5f, 0, 6.5f},
                              kSouth, false, true),
                      doorway("bedroom door from inside crouched", "House/Doors/Door5",
                              {4.5f, 0, 6.5f}, kSouth, true, true),
                      doorway("bedroom door from the hall", "House/Doors/Door5", {4.5f, 0, 6.5f},
                              kSouth, false, false),
                      doorway("middle room door from inside", "House/Doors/Door6", {12.5f, 0, 6.5f},
                              kSouth, false, true),
                      doorway("middle room door from the hall crouched", "House/Doors/Door6",
                              {12.5f, 0, 6.5f}, kSouth, true, false),
                      doorway("chest room door from inside", "House/Doors/Door7", {19.5f, 0, 6.5f},
                              kSouth, false, true),
                      doorway("chest room door from the hall", "House/Doors/Door7",
                              {19.5f, 0, 6.5f}, kSouth, false, false),
                      beside("beside the bed", {5.5f, 0, 4.0f}, kEast, false),
                      beside("beside the bed crouched", {5.5f, 0, 4.0f}, kEast, true),
                      beside("beside the bedroom cupboard", {7.5f, 0, 3.5f}, kSouth, false),
                      beside("beside the kitchen table crouched", {12.5f, 0, 13.5f}, kNorth, true),
                      beside("beside the kitchen table", {12.5f, 0, 13.5f}, kNorth, false),
                      beside("beside the chest", {21.5f, 0, 2.5f}, kWest, false),
                      beside("beside the hall shelf crouched", {16.5f, 0, 8.2f}, kNorth, true)),
    CaseName{});

} // namespace
