/*
 * Checks that LoadGamePlay() brings in the next scene between 0.45 and 0.55 seconds of game time
 * after the press, and that time spent paused does not count.
 */
#include "game/frontend/SliderScene.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

TEST(SliderScene, goesOnToTheMenuSelectionHalfASecondOfPlayAfterThePress) {
    TestWorld world;
    world.addScene("MainMenuSelection", [](engine::Scene&) {});
    game::SliderScene* slider = nullptr;
    world.start([&](engine::Scene& s) {
        slider = &s.createObject("Slides").addComponent<game::SliderScene>();
    });
    slider->LoadGamePlay();
    world.engine().time().setTimeScale(0.0f);
    // Four times the delay, so a wait on real time would end here.
    world.advance(2.0);
    EXPECT_EQ(world.scene().name(), "Test") << "a paused game holds it";
    world.engine().time().setTimeScale(1.0f);
    world.advance(0.45);
    EXPECT_EQ(world.scene().name(), "Test");
    world.advance(0.1);
    EXPECT_EQ(world.scene().name(), "MainMenuSelection");
}

} // namespace
