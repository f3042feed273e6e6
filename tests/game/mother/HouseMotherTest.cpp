#include "app/Sneakout.h"
#include "app/TempFolder.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/mother/Enemy.h"
#include "game/mother/FieldProbe.h"
#include "support/ShippedGame.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using game::Enemy;

// The shipped house as a run plays it.
class HouseMother : public ::testing::Test {
protected:
    void SetUp() override {
        shipped.storeReturningPlayer();
        shipped.enter("GamePlay");
        ASSERT_TRUE(Enemy::Instance);
    }

    TestWorld world;
    ShippedGame shipped{world};
};

// Her trace every half second of two minutes of the house, as the real
// binary prints it.
std::string houseRun(unsigned seed) {
    const TempFolder folder;
    const Sneakout run =
        Sneakout::run({"--headless", "--scene", "GamePlay", "--seconds", "120", "--seed",
                       std::to_string(seed), "--data-dir", (folder.path() / "data").string(),
                       "--trace", "Mother#Enemy", "--trace-every", "30"});
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
}

std::set<std::string> wayPointsChosen(const std::string& trace) {
    std::set<std::string> chosen;
    const std::regex id(R"re("wpID":(\d+))re");
    for (auto it = std::sregex_iterator(trace.begin(), trace.end(), id);
         it != std::sregex_iterator(); ++it)
        chosen.insert((*it)[1]);
    return chosen;
}

// The player stands at the spawn, so her rounds end when she finds him.
TEST(HouseMotherRun, theSameSeedPlaysTheSameRoundsAndCatchAndAnotherSeedOthers) {
    const std::string first = houseRun(3);
    EXPECT_GE(wayPointsChosen(first).size(), 1u);
    EXPECT_NE(first.find(R"("catchPlayerState":2)"), std::string::npos);
    EXPECT_EQ(houseRun(3), first);
    EXPECT_NE(houseRun(4), first);
}

// A new player gets time to look around: standing still at the spawn after
// the start without the intro, he is not seen in his first twenty seconds,
// whatever the seed of the run, while her rounds keep the bedroom door in view.
TEST(HouseMotherStart, aBoyStandingStillAtTheSpawnIsNotSeenInHisFirstTwentySeconds) {
    constexpr int kFirstSeconds = 20;
    for (std::uint32_t seed = 0; seed < 100; ++seed) {
        TestWorld world(seed);
        ShippedGame shipped(world);
        shipped.storeReturningPlayer();
        shipped.enter("GamePlay");
        ASSERT_TRUE(Enemy::Instance);
        const Enemy& mother = *Enemy::Instance;
        int frame = 0;
        while (frame < kFirstSeconds * 60 && !mother.seePlayer) {
            world.frames(1);
            ++frame;
        }
        EXPECT_FALSE(mother.seePlayer)
            << "seed " << seed << ": seen after " << frame / 60.0 << " s";
        EXPECT_LT(glm::distance(world.scene().find("Player")->position(),
                                world.scene().find("SpawnPoint")->position()),
                  1e-4f)
            << "seed " << seed;
    }
}

// Once the level has placed him, the player is taken out of the house, so
// nothing but the patrol moves her.
TEST_F(HouseMother, sheWalksFromWayPointToWayPointThroughTheHouseStoppingAtEach) {
    Enemy& mother = *Enemy::Instance;
    world.frames(2);
    world.scene().find("Player")->setPosition({100.0f, 0.0f, 100.0f});
    engine::Animator& model = *mother.momanimator;
    const float reach = mother.object().getComponent<engine::NavAgent>()->stoppingDistance + 0.1f;
    std::set<int> stoppedAt;
    bool walking = true;
    for (int frame = 0; frame < 120 * 60; ++frame) {
        world.frames(1);
        ASSERT_FALSE(mother.seePlayer);
        const bool nowWalking = model.getBool("iswalking");
        if (walking && !nowWalking) {
            const int id = describedField<int>(mother, "wpID");
            ASSERT_GE(id, 0);
            EXPECT_LE(glm::distance(mother.object().position(), mother.wayPoints[id]->position()),
                      reach);
            stoppedAt.insert(id);
        }
        walking = nowWalking;
    }
    EXPECT_GE(stoppedAt.size(), 5u);
}

} // namespace
