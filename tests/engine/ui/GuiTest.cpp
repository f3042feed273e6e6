/*
 * Checks that labels and targets live for a single GUI pass. Small components add them in onGui(),
 * and after several frames the lists in Gui must hold what the last pass added and nothing older.
 */
#include "engine/ui/Gui.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

// Draws one label in every pass, with the screen's height in it.
class HeightLabel : public engine::Component {
protected:
    void onGui() override {
        engine::Gui& gui = engine().gui();
        // Asks for the height in each pass instead of keeping it, so a new screen size shows in
        // the next frame's text.
        gui.label({0.0f, 0.0f, 100.0f, 20.0f}, std::to_string(gui.screenHeight()));
    }
};

TEST(Gui, labelsLastOnePassAndFollowTheScreenSize) {
    TestWorld world;
    world.start([](engine::Scene& s) { s.createObject("Overlay").addComponent<HeightLabel>(); });
    EXPECT_EQ(world.engine().gui().screenWidth(), 1920);
    world.frames(3);
    // Three frames drew three labels; a list that was not emptied between passes would hold them
    // all.
    ASSERT_EQ(world.engine().gui().labels().size(), 1u);
    EXPECT_EQ(world.engine().gui().labels()[0].text, "1080");

    world.engine().gui().setScreenSize(720, 1280);
    world.frames(1);
    ASSERT_EQ(world.engine().gui().labels().size(), 1u);
    EXPECT_EQ(world.engine().gui().labels()[0].text, "1280");
    EXPECT_EQ(world.engine().gui().screenWidth(), 720);
}

// Points at the world's origin in every pass, as a marked target does.
class OriginTarget : public engine::Component {
protected:
    void onGui() override { engine().gui().target(engine::Vec3(0.0f)); }
};

TEST(Gui, targetsLastOnePassAndGoWithTheirComponent) {
    TestWorld world;
    engine::Component* target = nullptr;
    world.start(
        [&](engine::Scene& s) { target = &s.createObject("Marked").addComponent<OriginTarget>(); });
    world.frames(3);
    EXPECT_EQ(world.engine().gui().targets().size(), 1u);
    // A disabled component gets no onGui(), so one more frame must clear the target left by the
    // third.
    target->setEnabled(false);
    world.frames(1);
    EXPECT_TRUE(world.engine().gui().targets().empty());
}

} // namespace
