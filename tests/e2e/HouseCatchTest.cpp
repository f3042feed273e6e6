#include "engine/animation/Animator.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/math/Euler.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Input.h"
#include "game/mother/Enemy.h"
#include "game/mother/FieldProbe.h"
#include "kit/PlayerController.h"
#include "support/ShippedGame.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using engine::SceneObject;
using engine::Vec3;

// The shipped house as a returning player finds it, the boy and the mother
// put where a case needs them.
class HouseCatch : public ::testing::Test {
protected:
    void enterHouse(int attempt) {
        shipped.storeReturningPlayer();
        world.settings().setInt("attempt", attempt);
        shipped.enter("GamePlay", 3);
        mother = find("Mother").getComponent<game::Enemy>();
        player = find("Player").getComponent<kit::PlayerController>();
    }
    SceneObject& find(const std::string& path) { return shipped.find(path); }
    bool shown(const std::string& path) { return find(path).activeSelf(); }
    int catchState() { return describedField<int>(*mother, "catchPlayerState"); }
    // She stands at `at`, turned `yaw` degrees about world up.
    void putMother(const Vec3& at, float yaw) {
        ASSERT_TRUE(mother->object().getComponent<engine::NavAgent>()->warp(at));
        mother->object().setRotation(engine::fromEulerDegrees({0.0f, yaw, 0.0f}));
    }
    void interact() {
        world.engine().input().press("Interact");
        world.frames(1);
        world.engine().input().release("Interact");
        world.frames(1);
    }
    // Frames until the mother's catch step reaches `state`; false after `seconds`.
    bool untilCatchState(int state, double seconds) {
        for (int frame = 0; frame < seconds * 60 && catchState() != state; ++frame)
            world.frames(1);
        return catchState() == state;
    }

    TestWorld world;
    ShippedGame shipped{world};
    game::Enemy* mother = nullptr;
    kit::PlayerController* player = nullptr;
};

struct HideCase {
    const char* name;
    const char* place;
    // Where she stands when she sees him at the place's stand point, and her facing.
    Vec3 motherAt;
    float motherYaw;
    // Where her catch step ends, and the camera clip it plays last: the
    // bed's pull-out, or the chest's turn ending in the hit.
    int heldState;
    const char* cameraClip;
    int attempt;
    bool punished;
};

constexpr Vec3 kBesideTheBed{5.6f, 0.0f, 1.5f};
constexpr Vec3 kBesideTheChest{18.5f, 0.0f, 2.5f};

std::ostream& operator<<(std::ostream& out, const HideCase& c) {
    return out << c.place << ", attempt " << c.attempt;
}

class CaughtInHiding : public HouseCatch, public ::testing::WithParamInterface<HideCase> {};

// Seen slipping in, he is pulled out once her wait at the place ends; the
// pull-out is a catch: the house falls quiet and, two seconds later, the
// punishment level loads or, at the fourth catch, the game-over panel shows.
TEST_P(CaughtInHiding, thePullOutLeadsToThePunishmentOrTheGameOver) {
    const HideCase c = GetParam();
    enterHouse(c.attempt);
    const std::string place = std::string("House/Furniture/") + c.place + "/Hide";
    find("Player").setPosition(find(place + "/StandPoint").position());
    putMother(c.motherAt, c.motherYaw);
    world.frames(2);
    ASSERT_TRUE(mother->seePlayer);
    interact();
    ASSERT_TRUE(player->hidingPlace) << "he is in the " << c.place;
    mother->momanimator->setBool("ishit", false);

    ASSERT_TRUE(untilCatchState(3, 10.0)) << "her wait at the " << c.place << " never ended";
    world.log.clear();
    world.frames(1);
    EXPECT_TRUE(player->locked);
    EXPECT_TRUE(world.log.contains("Volume of BG set to 0.5"));
    EXPECT_FALSE(shown("House/FatherSounds"));
    EXPECT_TRUE(mother->momanimator->getBool("ishit"));

    world.advance(1.9);
    EXPECT_EQ(world.scene().name(), "GamePlay");
    EXPECT_EQ(catchState(), c.heldState);
    EXPECT_EQ(player->cameraAnimation->current(), c.cameraClip);
    world.advance(0.2);
    if (c.punished) {
        EXPECT_EQ(world.scene().name(), "PunishmentLevel");
        EXPECT_EQ(world.settings().getInt("punish"), 1);
        EXPECT_EQ(world.settings().getInt("try"), 1);
        EXPECT_EQ(world.settings().getInt("attempt"), c.attempt);
    } else {
        ASSERT_EQ(world.scene().name(), "GamePlay");
        EXPECT_TRUE(shown("Canvas/GameOverPanel"));
        EXPECT_EQ(world.settings().getInt("attempt"), 0);
        EXPECT_TRUE(player->locked);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BedAndChest, CaughtInHiding,
    ::testing::Values(
        HideCase{"bedFirstCatch", "Bed1", kBesideTheBed, 0.0f, 4, "PullOutBed", 0, true},
        HideCase{"bedFourthCatch", "Bed1", kBesideTheBed, 0.0f, 4, "PullOutBed", 3, false},
        HideCase{"bedPastTheCount", "Bed1", kBesideTheBed, 0.0f, 4, "PullOutBed", 4, false},
        HideCase{"chestThirdCatch", "Chest1", kBesideTheChest, 90.0f, 2, "Hit", 2, true},
        HideCase{"chestFourthCatch", "Chest1", kBesideTheChest, 90.0f, 2, "Hit", 3, false}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace
