/*
 * Checks two components in a running test world: one that turns its object towards the level's
 * player, and one that swaps its object's material. The turner is given no player here; start
 * hands one to a level manager or leaves the manager out, and facing reads the result after a
 * frame.
 */
#include "engine/render/Renderer.h"
#include "game/interaction/AlwaysOutline.h"
#include "game/interaction/Lookat.h"
#include "game/punishment/LevelManager.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::Scene;
using engine::SceneObject;
using engine::Vec3;

class Turner : public ::testing::Test {
protected:
    // A turner at the origin and, when `withLevel`, a level manager whose
    // player stands at `playerAt`.
    void start(bool withLevel, Vec3 playerAt) {
        world.start([&](Scene& s) {
            SceneObject& player = s.createObject("Player");
            player.setPosition(playerAt);
            if (withLevel)
                s.createObject("Level").addComponent<game::LevelManager>().player = &player;
            turner = &s.createObject("Poster");
            turner->addComponent<game::Lookat>();
        });
        // Turning happens as frames run, so one has to pass before facing means anything.
        world.frames(1);
    }
    Vec3 facing() const { return turner->forward(); }

    TestWorld world;
    SceneObject* turner = nullptr;
};

TEST_F(Turner, facesTheLevelsPlayerAndFollowsHim) {
    start(true, Vec3(3.0f, 0.0f, 0.0f));
    EXPECT_NEAR(facing().x, 1.0f, 1e-5f);
    // Moving the player to another axis shows that the direction is worked out again and not kept
    // from the start.
    world.scene().find("Player")->setPosition(Vec3(0.0f, 0.0f, -2.0f));
    world.frames(1);
    EXPECT_NEAR(facing().z, -1.0f, 1e-5f);
}

TEST_F(Turner, withoutAPublishedLevelManagerNeverTurns) {
    start(false, Vec3(3.0f, 0.0f, 0.0f));
    // Still the unrotated forward direction, +z, although a player stands at +x.
    EXPECT_NEAR(facing().z, 1.0f, 1e-6f);
}

TEST(Outline, replacesTheObjectsMaterialAtTheStartForGood) {
    TestWorld world;
    engine::Renderer* renderer = nullptr;
    world.start([&](Scene& s) {
        SceneObject& vase = s.createObject("Vase");
        renderer = &vase.addComponent<engine::Renderer>();
        renderer->material = "Porcelain";
        vase.addComponent<game::AlwaysOutline>().outlineMaterial = "Outline";
    });
    EXPECT_EQ(renderer->material, "Outline");
    world.frames(3);
    EXPECT_EQ(renderer->material, "Outline");
}

} // namespace
