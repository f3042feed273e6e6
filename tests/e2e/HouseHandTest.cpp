#include "engine/audio/AudioSource.h"
#include "engine/math/Euler.h"
#include "engine/math/Rotation.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "game/doors/Door.h"
#include "game/hand/ItemPick.h"
#include "game/hand/ObjectPooler.h"
#include "game/hand/Player_Detection.h"
#include "game/mother/Enemy.h"
#include "game/mother/FieldProbe.h"
#include "kit/PlayerController.h"
#include "support/ShippedGame.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using engine::Vec3;

constexpr float kGravity = 9.81f;

// The shipped house as a returning player finds it, the boy put where a
// case needs him.
class HouseHand : public ::testing::Test {
protected:
    void SetUp() override {
        shipped.storeReturningPlayer();
        shipped.enter("GamePlay", 3);
        mother = &find("Mother").getComponent<game::Enemy>()[0];
        hand = find("Player/Hand").getComponent<game::Player_Detection>();
    }
    SceneObject& find(const std::string& path) { return shipped.find(path); }
    SceneObject& camera() { return find("Player/Camera"); }
    // Stands him at `at` looking at `target`, his body turned and his camera pitched.
    void standLookingAt(const Vec3& at, const Vec3& target) {
        SceneObject& player = find("Player");
        player.setPosition(at);
        Vec3 flat = target - camera().position();
        const float pitch = std::atan2(flat.y, std::hypot(flat.x, flat.z));
        flat.y = 0.0f;
        player.setRotation(engine::lookRotation(flat));
        camera().setLocalRotation(glm::angleAxis(-pitch, Vec3(1.0f, 0.0f, 0.0f)));
    }
    void press(const char* button) {
        world.engine().input().press(button);
        world.frames(1);
        world.engine().input().release(button);
        world.frames(1);
    }
    // Picks the throwable under the crosshair and waits until it is in the hand.
    game::ItemPick& pick() {
        press("Pick");
        EXPECT_TRUE(hand->ispikItem);
        world.advance(0.6);
        return *hand->ItemPiked->getComponent<game::ItemPick>();
    }
    void putMother(const Vec3& at, float yaw) {
        ASSERT_TRUE(mother->object().getComponent<engine::NavAgent>()->warp(at));
        mother->object().setRotation(engine::fromEulerDegrees({0.0f, yaw, 0.0f}));
    }
    // Frames until the thrown item's first contact; false after two seconds.
    bool untilLanded(const game::ItemPick& item) {
        for (int frame = 0; frame < 120 && !item.hasLanded; ++frame)
            world.frames(1);
        return item.hasLanded;
    }
    Vec3 lastSawPoint() { return describedField<Vec3>(*mother, "lastSawPoint"); }
    static float flatDistance(Vec3 a, Vec3 b) {
        a.y = b.y = 0.0f;
        return glm::distance(a, b);
    }

    TestWorld world;
    ShippedGame shipped{world};
    game::Enemy* mother = nullptr;
    game::Player_Detection* hand = nullptr;
};

// Where an item thrown with `view` from `from` comes down to `height`.
Vec3 landingAt(const game::ItemPick& item, const Vec3& from, const Vec3& view, float height) {
    const Vec3 v = item.throwImpulse(view) / item.rb->mass;
    const float t = (v.y + std::sqrt(v.y * v.y + 2.0f * kGravity * (from.y - height))) / kGravity;
    return {from.x + v.x * t, height, from.z + v.z * t};
}

// The vase from the hall shelf, thrown down at the mother's feet while she
// stands with her back to him: it strikes, plays the hit and breaks, and
// she has not seen him for it.
TEST_F(HouseHand, aVaseThrownAtTheMothersFeetStrikesAndBreaks) {
    SceneObject& vase = find("House/Throwables/Vase");
    standLookingAt({16.6f, 0.0f, 8.3f}, vase.position());
    world.frames(2);
    ASSERT_EQ(hand->ItemPiked.get(), &vase);
    game::ItemPick& item = pick();
    ASSERT_EQ(vase.parent(), &find("Player/Camera/Carry1"));

    standLookingAt({12.0f, 0.0f, 7.8f}, {12.0f, 0.9f, 12.0f});
    world.frames(1);
    const Vec3 view = glm::normalize(Vec3(0.0f, -0.9f, 1.0f));
    camera().setRotation(engine::lookRotation(view));
    world.frames(1);
    const Vec3 strike = landingAt(item, vase.position(), view, 0.5f);
    putMother({strike.x, 0.0f, strike.z}, 0.0f);
    mother->object().getComponent<engine::NavAgent>()->isStopped = true;
    world.frames(1);
    press("Throw");
    ASSERT_TRUE(untilLanded(item));
    EXPECT_FALSE(mother->seePlayer);
    const auto sounds = vase.getComponent<engine::AudioSource>()->oneShotsPlaying();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds.front(), item.HitMotherFx);
    EXPECT_TRUE(find("House/Throwables/VasePieces").activeSelf());
    EXPECT_FALSE(find("Vase/Model").activeSelf());
    EXPECT_EQ(vase.tag(), "Untagged");
    EXPECT_EQ(vase.getComponent<engine::Rigidbody>(), nullptr);
}

// The book thrown through the open door of the empty room at the bottom
// right: the knock is heard and the mother, out in the hall, walks to it.
TEST_F(HouseHand, aBookThrownIntoAnEmptyRoomSendsTheMotherToTheNoise) {
    SceneObject& book = find("House/Throwables/Book");
    standLookingAt({17.2f, 0.0f, 8.3f}, book.position());
    world.frames(2);
    game::ItemPick& item = pick();
    find("House/Doors/Door7/Leaf").getComponent<game::Door>()->InteractDoor(1);
    world.advance(1.5);
    putMother({3.5f, 0.0f, 9.5f}, 270.0f);
    standLookingAt({19.5f, 0.0f, 8.5f}, {19.5f, 0.0f, 4.0f});
    world.frames(1);
    press("Throw");
    ASSERT_TRUE(untilLanded(item));
    world.advance(1.0);
    const Vec3 landed = book.position();
    EXPECT_LT(landed.z, 6.0f) << "inside the room";
    EXPECT_LT(flatDistance(lastSawPoint(), landed), 1.5f);
    EXPECT_LT(
        flatDistance(mother->object().getComponent<engine::NavAgent>()->destination(), landed),
        1.5f)
        << "on her way there";

    // Out of her way, so that nothing but the noise leads her.
    find("Player").setPosition({100.0f, 0.0f, 100.0f});
    bool reached = false;
    for (int frame = 0; frame < 30 * 60 && !reached; ++frame) {
        world.frames(1);
        reached = flatDistance(mother->object().position(), landed) < 2.5f;
    }
    EXPECT_TRUE(reached) << "she stands at " << mother->object().position().x << ", "
                         << mother->object().position().z;
}

// A cup thrown straight up in the hall strikes the ceiling and comes down
// where it went up, inside the house.
TEST_F(HouseHand, aCupThrownStraightUpComesDownInTheHall) {
    SceneObject& cup = find("House/Throwables/Cup");
    standLookingAt({16.0f, 0.0f, 8.3f}, cup.position());
    world.frames(2);
    game::ItemPick& item = pick();
    standLookingAt({14.5f, 0.0f, 9.5f}, {14.5f, 10.0f, 9.5001f});
    world.frames(1);
    const Vec3 from = cup.position();
    press("Throw");
    ASSERT_TRUE(untilLanded(item));
    EXPECT_GT(cup.position().y, 2.0f) << "its first contact is the ceiling";
    world.advance(3.0);
    EXPECT_LT(cup.position().y, 0.5f);
    EXPECT_GT(cup.position().y, -0.05f);
    EXPECT_LT(flatDistance(cup.position(), from), 1.5f);
}

// The gun button takes the gun out with its shoot button; eleven presses of
// Shoot within five seconds grow the pool to eleven balls, and each is back
// in it five seconds after its own shot.
TEST_F(HouseHand, elevenShotsInFiveSecondsGrowThePoolAndEveryBallComesBack) {
    ASSERT_FALSE(find("Player/Camera/Gun").activeSelf());
    press("Gun");
    ASSERT_TRUE(find("Player/Camera/Gun").activeSelf());
    ASSERT_TRUE(find("Canvas/PlayerCanvas/ShootButton").activeSelf());
    EXPECT_FALSE(find("Canvas/PlayerCanvas/Dot").activeSelf());
    const auto& pool = find("Player/Camera/BallGun").getComponent<game::ObjectPooler>()->objectPool;
    ASSERT_EQ(pool.size(), 10u);

    std::map<SceneObject*, double> shotAt;
    double now = 0.0;
    auto step = [&] {
        world.frames(1);
        now += 1.0 / 60.0;
    };
    for (int shot = 0; shot < 11; ++shot) {
        std::vector<SceneObject*> idle;
        for (const auto& ball : pool)
            idle.push_back(ball.get());
        world.engine().input().press("Shoot");
        step();
        world.engine().input().release("Shoot");
        for (const auto& o : world.scene().objects())
            if (!o->parent() && o->name() == "Ball" && o->activeSelf() && !shotAt.contains(o.get()))
                shotAt[o.get()] = now;
        for (int frame = 0; frame < 26; ++frame)
            step();
    }
    ASSERT_EQ(shotAt.size(), 11u) << "eleven balls in the air at once";
    EXPECT_TRUE(pool.empty());
    std::map<SceneObject*, double> backAt;
    while (now < 12.0) {
        step();
        for (const auto& [ball, shot] : shotAt)
            if (!ball->activeSelf() && !backAt.contains(ball)) backAt[ball] = now;
    }
    EXPECT_EQ(pool.size(), 11u);
    for (const auto& [ball, shot] : shotAt) {
        ASSERT_TRUE(backAt.contains(ball));
        EXPECT_NEAR(backAt[ball] - shot, 5.0, 0.04);
    }
    press("Gun");
    EXPECT_FALSE(find("Player/Camera/Gun").activeSelf());
    EXPECT_TRUE(find("Canvas/PlayerCanvas/Dot").activeSelf());
}

} // namespace
