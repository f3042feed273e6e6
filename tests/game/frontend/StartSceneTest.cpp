/*
 * Follows the title sequence along its time line after TaptoStart(). The views swap at once, the
 * boy has turned by 1.55 seconds and is running with his clip by 2.05, and at seven seconds the
 * clip stops, the loading panel shows and an ad is requested. His movement goes on beyond that, to
 * about nine seconds. Tests advance to just before and just after a step to pin its time.
 */
#include "game/frontend/StartScene.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/math/Euler.h"
#include "engine/math/Rotation.h"
#include "engine/object/Systems.h"
#include "services/AdService.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::Scene;
using engine::SceneObject;

// The title: its camera, the hidden cut scene and loading panel, and the boy.
class Title : public ::testing::Test {
protected:
    void SetUp() override {
        joy = &world.engine().audio().addClip("Joy", 2.0f);
        world.start([this](Scene& s) {
            camera = &s.createObject("Camera");
            cutScene = &s.createObject("CutScene");
            cutScene->setActive(false);
            loading = &s.createObject("Loading");
            loading->setActive(false);
            boy = &s.createObject("Boy");
            // Away from the origin on x and z, so the run test can tell a move by 50 from a move
            // to a fixed place.
            boy->setPosition({3.0f, 0.0f, 1.0f});
            animator = &boy->addComponent<engine::Animator>();
            animator->parameters = {{"turn", "bool"}, {"run", "bool"}};
            title = &boy->addComponent<game::StartScene>();
            title->boy_joy = joy;
            title->Camera = *camera;
            title->CutScene = *cutScene;
            title->loading_pannel = *loading;
        });
        world.frames(1);
    }
    // The set-up gives the boy no source, so this is nullptr until the sequence has added one.
    engine::AudioSource* joySource() const { return boy->getComponent<engine::AudioSource>(); }
    int ads() {
        return world.engine().services().get<services::AdService>().interstitialRequests();
    }

    TestWorld world;
    const engine::AudioClip* joy = nullptr;
    SceneObject* camera = nullptr;
    SceneObject* cutScene = nullptr;
    SceneObject* loading = nullptr;
    SceneObject* boy = nullptr;
    engine::Animator* animator = nullptr;
    game::StartScene* title = nullptr;
};

TEST_F(Title, aTapSwapsTheViewsTurnsTheBoyAndSendsHimRunningWithHisClip) {
    title->TaptoStart();
    EXPECT_FALSE(camera->activeSelf());
    EXPECT_TRUE(cutScene->activeSelf());
    EXPECT_FALSE(animator->getBool("turn"));
    world.advance(1.55);
    EXPECT_LT(engine::angleBetween(boy->rotation(), engine::fromEulerDegrees({0, -90, 0})), 0.01f);
    EXPECT_EQ(joySource(), nullptr) << "he has not set off yet";
    world.advance(0.5);
    EXPECT_TRUE(animator->getBool("run"));
    ASSERT_NE(joySource(), nullptr);
    EXPECT_TRUE(joySource()->isPlaying());
    EXPECT_TRUE(joySource()->loop);
    EXPECT_FALSE(loading->activeSelf());
}

TEST_F(Title, theClipStopsSevenSecondsAfterTheTapWhenTheLoadingPanelComesUp) {
    title->TaptoStart();
    // 6.95 and then 0.1 more put the checks on both sides of the seven second mark.
    world.advance(6.95);
    EXPECT_TRUE(joySource()->isPlaying());
    EXPECT_EQ(ads(), 0);
    world.advance(0.1);
    EXPECT_FALSE(joySource()->isPlaying());
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_EQ(ads(), 1);
}

TEST_F(Title, theBoyRunsFiftyMetresDownTheXAxisOverSevenSeconds) {
    title->TaptoStart();
    world.advance(2.0);
    EXPECT_NEAR(boy->position().x, 3.0f, 1e-3f);
    // Two seconds of waiting and seven of running end at 9.0; this goes to 9.1. From x = 3 the boy
    // covers 50 units towards negative x and ends at -47, with z unchanged.
    world.advance(7.1);
    EXPECT_NEAR(boy->position().x, -47.0f, 1e-3f);
    EXPECT_NEAR(boy->position().z, 1.0f, 1e-5f);
}

TEST_F(Title, eachTapStartsAnotherRun) {
    title->TaptoStart();
    world.advance(1.0);
    title->TaptoStart();
    // Now 7.05 seconds after the first tap and 6.05 after the second, so the one ad belongs to the
    // first run. The second would ask at 8.0, and the next check, at 8.05, finds it has not.
    world.advance(6.05);
    EXPECT_EQ(ads(), 1);
    world.advance(1.0);
    EXPECT_EQ(ads(), 1) << "the first run's end stopped the second, named alike";
}

} // namespace
