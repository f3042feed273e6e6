/*
 * Checks who holds the single Enemy::Instance slot, within one scene and across a scene change.
 */
#include "game/mother/Enemy.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using game::Enemy;

TEST(EnemySlot, keepsTheFirstMotherAndALaterCopyRemovesItsObject) {
    TestWorld world;
    Enemy* first = nullptr;
    world.start([&](engine::Scene& s) {
        first = &s.createObject("Mother").addComponent<Enemy>();
        s.createObject("SecondMother").addComponent<Enemy>();
    });
    // The copy's object is looked up after a frame has run, giving its removal time to take
    // effect.
    world.frames(1);
    EXPECT_EQ(Enemy::Instance.get(), first);
    EXPECT_EQ(world.scene().find("SecondMother"), nullptr);
    EXPECT_NE(world.scene().find("Mother"), nullptr);
}

TEST(EnemySlot, theNextLevelsMotherTakesTheSlotOfOneThatIsGone) {
    TestWorld world;
    Enemy* next = nullptr;
    // The pointer is filled when the scene is built, so it is read after the load below.
    world.addScene(
        "Next", [&](engine::Scene& s) { next = &s.createObject("Mother").addComponent<Enemy>(); });
    world.start([](engine::Scene& s) { s.createObject("Mother").addComponent<Enemy>(); });
    world.engine().scenes().load("Next");
    world.frames(1);
    EXPECT_EQ(Enemy::Instance.get(), next);
}

} // namespace
