#include "engine/EngineComponents.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/ComponentJson.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneCatalog.h"
#include "game/GameComponents.h"
#include "game/mother/Enemy.h"
#include "game/mother/FieldProbe.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using game::Enemy;

// The shipped house as a run plays it, with the given seed.
class HouseMother : public ::testing::Test {
protected:
    void enterHouse(TestWorld& world, unsigned seed) {
        auto& registry = engine::ComponentRegistry::instance();
        engine::registerEngineComponents(registry);
        game::registerGameComponents(registry);
        ASSERT_EQ(
            engine::SceneCatalog::install(world.engine(), engine::SceneCatalog::defaultAssetsDir()),
            "");
        ASSERT_EQ(world.engine().scenes().startNow("Boot"), "");
        world.frames(1);
        world.engine().random().seed(seed);
        ASSERT_TRUE(world.engine().scenes().load("GamePlay"));
        world.frames(1);
        ASSERT_TRUE(Enemy::Instance);
    }
    // Her trace and position every half second of `seconds`.
    std::vector<std::string> trace(unsigned seed, double seconds) {
        TestWorld world;
        enterHouse(world, seed);
        std::vector<std::string> lines;
        for (int frame = 0; frame < std::lround(seconds * 60.0); ++frame) {
            world.frames(1);
            if (frame % 30 != 0) continue;
            const engine::Vec3 p = Enemy::Instance->object().position();
            lines.push_back(engine::ComponentJson::fields(*Enemy::Instance) + " " +
                            std::to_string(p.x) + " " + std::to_string(p.z));
        }
        return lines;
    }
};

TEST_F(HouseMother, theSameSeedPlaysTheSameMother) {
    const auto first = trace(3, 60.0);
    EXPECT_EQ(trace(3, 60.0), first);
    EXPECT_NE(trace(4, 60.0), first);
}

// Once the level has placed him, the player is taken out of the house, so
// nothing but the patrol moves her.
TEST_F(HouseMother, sheWalksFromWayPointToWayPointThroughTheHouseStoppingAtEach) {
    TestWorld world;
    enterHouse(world, 3);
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
