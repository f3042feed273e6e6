/*
 * Plays the shipped house as a returning player and checks what the father, the mother, the
 * television and the plant task do when someone comes near. A test stores the save values, enters
 * the house, moves the player or the mother to a known spot and lets a few frames pass so that the
 * watchers notice. The results are read from the log, the stored integers, the name of the current
 * scene and the active flags of objects. The positions below are tied to the layout of the house,
 * so moving rooms or furniture means adjusting them.
 */
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Euler.h"
#include "engine/navigation/NavAgent.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/doors/Door.h"
#include "support/ShippedGame.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::SceneObject;
using engine::Vec3;

// Within the father's sight: a player put here is caught.
constexpr Vec3 kLivingRoomDoorway{5.0f, 0.0f, 13.0f};
// Inside the living room but out of the father's sight, so the television can be tested without a
// catch.
constexpr Vec3 kLivingRoomMiddle{7.0f, 0.0f, 16.0f};
constexpr Vec3 kHallMiddle{9.5f, 0.0f, 9.0f};
// The plants lie on the lower x side of this spot, so the player must be turned to face them.
constexpr Vec3 kEastOfThePlants{12.0f, 0.0f, 3.5f};
constexpr Vec3 kPackingStand{14.5f, 0.0f, 4.5f};

// The shipped house as a returning player finds it, with its watchers and
// its side task.
class ShippedWatchers : public ::testing::Test {
protected:
    // The value for "father_punish" is written after the returning player's values, so it has the
    // last word, and both are stored before the scene is entered. With 1 a catch leads to the
    // punishment level, with 2 to the game over panel.
    void enterHouse(int fatherPunish = 0) {
        shipped.storeReturningPlayer();
        world.settings().setInt("father_punish", fatherPunish);
        shipped.enter("GamePlay", 3);
    }
    SceneObject& find(const std::string& path) { return shipped.find(path); }
    // Jumps without crossing the space between. The three frames give physics and the watchers
    // time to see the player at the new place.
    void warpPlayer(const Vec3& to) {
        find("Player").setPosition(to);
        world.frames(3);
    }
    bool shown(const std::string& path) { return find(path).activeSelf(); }

    TestWorld world;
    ShippedGame shipped{world};
};

TEST_F(ShippedWatchers, seenByTheFatherAFirstTimeThePlayerGoesToHisPunishmentTwoSecondsLater) {
    enterHouse(1);
    warpPlayer(kLivingRoomDoorway);
    ASSERT_TRUE(world.log.contains("PlaterCatch"));
    // The mark is a child of the player, so the father must have been brought to the player and
    // not the other way round.
    EXPECT_LT(glm::distance(find("House/Father").position(), find("Player/FatherMark").position()),
              1e-3f);
    EXPECT_FALSE(shown("House/FatherSounds"));
    world.advance(2.0);
    ASSERT_EQ(world.scene().name(), "PunishmentLevel");
    EXPECT_EQ(world.settings().getInt("punish"), 0);
    EXPECT_EQ(world.settings().getInt("try"), 1);
}

// Walking in from the hall, the boy meets his father where he can see him:
// a couple of steps ahead, facing him, head to knees in the view and
// nothing between them, while the slap and the angry voice play.
TEST_F(ShippedWatchers, theFatherSlapsTheBoyInPlainView) {
    enterHouse();
    auto& door = *find("House/Doors/Door2/Leaf").getComponent<game::Door>();
    // Picks the side the boy comes from. He walks from z = 10 towards the doorway at z = 13, so
    // his is the side with the smaller z: 0 stands for SideA, 1 for SideB.
    door.InteractDoor(find("House/Doors/Door2/Leaf/SideA").position().z <
                              find("House/Doors/Door2/Leaf/SideB").position().z
                          ? 0
                          : 1);
    // Gives the door time to swing open before the boy walks through.
    world.advance(1.2);
    find("Player").setPosition({5.5f, 0.0f, 10.0f});
    find("Player").setRotation(engine::fromEulerDegrees({0.0f, 0.0f, 0.0f}));
    world.frames(2);
    world.engine().input().setMove({0.0f, 1.0f});
    // Stops on the frame in which the catch is logged, so the geometry below is measured at that
    // moment. The limit of 120 frames ends the walk if no catch comes.
    for (int frame = 0; frame < 120 && !world.log.contains("PlaterCatch"); ++frame)
        world.frames(1);
    world.engine().input().setMove({0.0f, 0.0f});
    ASSERT_TRUE(world.log.contains("PlaterCatch"));

    const SceneObject& father = find("House/Father");
    const SceneObject& eye = find("Player/Camera");
    const Vec3 toFather = father.position() - eye.position();
    // Measured along the floor, with the height left out, since the height goes into the angle
    // separately.
    const float ahead = glm::length(Vec3(toFather.x, 0.0f, toFather.z));
    const float halfView = find("Player/Camera").getComponent<engine::Camera>()->fieldOfView / 2;
    // Each height gives an angle from the level line of sight. With the eye 1.6 m above his feet
    // and 2 m between them, the knees are at atan2(-1.1, 2), about -29 degrees, and the head at
    // atan2(0.2, 2), about 6 degrees. Both must stay inside half the field of view.
    for (const float height : {0.5f, 1.8f})
        EXPECT_LT(std::abs(glm::degrees(std::atan2(toFather.y + height, ahead))), halfView)
            << "at " << height << " m up he is out of the view " << ahead << " m ahead";
    // Height is removed from the direction first, so only the turn counts. A product above 0.99
    // allows him to be about 8 degrees off.
    EXPECT_GT(glm::dot(father.forward(), glm::normalize(-toFather * Vec3(1, 0, 1))), 0.99f)
        << "he faces the boy";
    const Vec3 chest = father.position() + Vec3(0.0f, 1.2f, 0.0f);
    // The ray ends at his chest, so furniture or walls behind him cannot count as standing between
    // them.
    const auto between = world.engine().physics().raycast(eye.position(), chest - eye.position(),
                                                          glm::distance(chest, eye.position()));
    // The message is built only when the check fails, which means there was a hit and its object
    // can be read.
    EXPECT_FALSE(between) << between->object->path() << " stands between them";
    EXPECT_TRUE(find("House/Father/Slap").getComponent<engine::AudioSource>()->isPlaying());
    EXPECT_TRUE(find("House/Father/Angry").getComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(ShippedWatchers, seenByTheFatherAThirdTimeThePlayerGetsTheGameOverPanel) {
    enterHouse(2);
    warpPlayer(kLivingRoomDoorway);
    world.advance(2.0);
    // Unlike the earlier catch, this one keeps the player in the house, and the panel appears
    // there.
    ASSERT_EQ(world.scene().name(), "GamePlay");
    EXPECT_TRUE(shown("Canvas/GameOverPanel"));
}

TEST_F(ShippedWatchers, theTelevisionRunsOnlyWhileThePlayerIsInTheLivingRoom) {
    enterHouse();
    const auto* father = find("House/Father").getComponent<engine::Animator>();
    EXPECT_FALSE(shown("House/Furniture/Television1/Picture"));
    warpPlayer(kLivingRoomMiddle);
    EXPECT_TRUE(shown("House/Furniture/Television1/Picture"));
    EXPECT_TRUE(father->enabled());
    EXPECT_FALSE(world.log.contains("PlaterCatch")) << "out of the father's sight";
    // The spawn point lies outside the living room, so going back must switch off both the picture
    // and the father's animator.
    warpPlayer(find("SpawnPoint").position());
    EXPECT_FALSE(shown("House/Furniture/Television1/Picture"));
    EXPECT_FALSE(father->enabled());
}

TEST_F(ShippedWatchers, theMotherComingDownTheHallIsAnnounced) {
    enterHouse();
    // Moved through her agent, which reports whether the warp worked. A refused warp would make
    // the message check meaningless, so the test stops there.
    ASSERT_TRUE(find("Mother").getComponent<engine::NavAgent>()->warp(kHallMiddle));
    world.frames(3);
    EXPECT_EQ(find("Canvas/PlayerCanvas/Message").getComponent<engine::Text>()->text,
              "Mom is coming down the hall!");
}

TEST_F(ShippedWatchers, thePlantAndPackagingTaskLeadsFromThePlantsToTheMarkedBuyer) {
    enterHouse();
    world.advance(3.5);
    EXPECT_FALSE(shown("House/PlantTask/Planter/Plant1")) << "the seedling is still growing";
    // Together with the first wait this makes 4 seconds, so the growth has to end between about
    // 3.5 and 4 seconds after entering.
    world.advance(0.5);
    EXPECT_TRUE(shown("House/PlantTask/Planter/Plant1"));
    EXPECT_TRUE(shown("House/PlantTask/Planter/Plant2"));
    EXPECT_FALSE(shown("House/PlantTask/Planter/Seedling"));
    EXPECT_EQ(find("House/PlantTask/Planter").tag(), "Interact");

    warpPlayer(kEastOfThePlants);
    // The yaw goes on the body and the pitch on the camera, its child, so together they aim the
    // view at the plants.
    find("Player").setRotation(engine::fromEulerDegrees({0.0f, -90.0f, 0.0f}));
    find("Player/Camera").setLocalRotation(engine::fromEulerDegrees({35.0f, 0.0f, 0.0f}));
    world.frames(2);
    // Held for exactly one frame: the press needs a frame to be noticed, and the release keeps it
    // from counting again later.
    world.engine().input().press("Interact");
    world.frames(1);
    world.engine().input().release("Interact");
    EXPECT_TRUE(shown("Canvas/PackedMessage"));
    EXPECT_TRUE(shown("House/PlantTask/Box"));

    warpPlayer(kPackingStand);
    ASSERT_TRUE(shown("Canvas/PlayerCanvas/SPackButton"));
    find("Canvas/PlayerCanvas/SPackButton").getComponent<engine::Button>()->click();
    EXPECT_TRUE(shown("House/PlantTask/Package"));
    // The package takes between 2.5 and 3 seconds. Until then the interact button stays hidden,
    // and the wait below completes the time.
    world.advance(2.5);
    EXPECT_FALSE(shown("Canvas/PlayerCanvas/InteractButton")) << "the package is being made";
    EXPECT_FALSE(shown("Canvas/PackageReady"));

    world.advance(0.5);
    EXPECT_TRUE(shown("Canvas/PlayerCanvas/InteractButton"));
    EXPECT_TRUE(shown("Canvas/PackageReady"));
    EXPECT_FALSE(shown("House/PlantTask/PackingStand"));
    EXPECT_FALSE(shown("Canvas/PlayerCanvas/SPackButton"));
    EXPECT_EQ(find("House/PlantTask/Seller").tag(), "Interact");
    EXPECT_TRUE(shown("House/PlantTask/Seller/Indicator"));
}

} // namespace
