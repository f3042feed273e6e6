#include "engine/animation/Animator.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/math/Euler.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "game/mother/Enemy.h"
#include "game/mother/FieldProbe.h"
#include "kit/PlayerController.h"
#include "support/CaseName.h"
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
    void teleport(const Vec3& to) {
        find("Player").setPosition(to);
        world.frames(3);
    }
    // Into the middle of his sight zone, wherever he stands now.
    void seenByTheFather() {
        const SceneObject& father = find("House/Father");
        const Vec3 centre = father.rotation() * father.getComponent<engine::BoxCollider>()->center +
                            father.position();
        world.log.clear();
        teleport({centre.x, 0.0f, centre.z});
        ASSERT_TRUE(world.log.contains("PlaterCatch"));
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
    CaseName());

// Two seconds after the father's third sighting the game-over panel shows;
// from the sighting on the boy stands still, and neither the father's zone
// nor the front door leads anywhere: only the panel's buttons do.
TEST_F(HouseCatch, afterTheFathersThirdSightingOnlyTheGameOverPanelLeadsOn) {
    world.settings().setInt("father_punish", 2);
    enterHouse(0);
    seenByTheFather();
    world.advance(2.1);
    ASSERT_TRUE(shown("Canvas/GameOverPanel"));

    const Vec3 lockedAt = find("Player").position();
    world.engine().input().setMove({0.0f, 1.0f});
    world.advance(1.0);
    world.engine().input().setMove({0.0f, 0.0f});
    EXPECT_EQ(find("Player").position(), lockedAt) << "he does not walk";

    teleport(find("SpawnPoint").position());
    seenByTheFather();
    teleport(find("House/Doors/FrontDoor/ExitZone").position());
    world.advance(12.0);
    EXPECT_EQ(world.scene().name(), "GamePlay") << "no push-ups";
    EXPECT_FALSE(shown("Canvas/LevelCompletePanel"));
    EXPECT_TRUE(shown("Canvas/GameOverPanel"));

    find("Canvas/GameOverPanel/Restart").getComponent<engine::Button>()->click();
    world.frames(3);
    EXPECT_FALSE(shown("Canvas/GameOverPanel"));
    EXPECT_FALSE(find("Player").getComponent<kit::PlayerController>()->locked);
}

struct TwoCatches {
    const char* name;
    int attempt;
    int fatherPunish;
    bool motherFirst;
};

std::ostream& operator<<(std::ostream& out, const TwoCatches& c) {
    return out << c.name;
}

class TwoCatchesInOneWait : public HouseCatch, public ::testing::WithParamInterface<TwoCatches> {
protected:
    // She stands a step east of him, facing him.
    void caughtByTheMother() {
        putMother(find("Player").position() + Vec3(1.1f, 0.0f, 0.0f), 270.0f);
        world.frames(2);
        ASSERT_NE(catchState(), 0) << "she caught him";
    }
};

// One of the two would send him to a punishment, the other ends the game:
// the game over wins, whichever came first.
TEST_P(TwoCatchesInOneWait, theGameOverWins) {
    const TwoCatches c = GetParam();
    world.settings().setInt("father_punish", c.fatherPunish);
    enterHouse(c.attempt);
    if (c.motherFirst) {
        caughtByTheMother();
        world.advance(1.0);
        seenByTheFather();
    } else {
        seenByTheFather();
        world.advance(1.0);
        caughtByTheMother();
    }
    world.advance(4.0);
    EXPECT_EQ(world.scene().name(), "GamePlay");
    EXPECT_TRUE(shown("Canvas/GameOverPanel"));
    EXPECT_EQ(world.settings().getInt("attempt"), 0);
    EXPECT_EQ(world.settings().getInt("father_punish"), 0);
}

INSTANTIATE_TEST_SUITE_P(MotherAndFather, TwoCatchesInOneWait,
                         ::testing::Values(TwoCatches{"motherPunishesThenFatherEnds", 0, 2, true},
                                           TwoCatches{"fatherPunishesThenMotherEnds", 3, 0, false}),
                         CaseName());

} // namespace
