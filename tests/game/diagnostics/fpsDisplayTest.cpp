/*
 * Checks a frame-rate label: its smoothed frame time, its text and its layout against the screen.
 * Tests step frames, then read the component's average or the last label drawn, so a frame must
 * have passed before label() is used.
 */
#include "game/diagnostics/fpsDisplay.h"

#include "engine/ui/Gui.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::Gui;
using game::fpsDisplay;

class Overlay : public ::testing::Test {
protected:
    void SetUp() override {
        world.start([this](engine::Scene& s) {
            overlay = &s.createObject("Fps").addComponent<fpsDisplay>();
        });
    }
    const Gui::Label& label() { return world.engine().gui().labels().back(); }

    TestWorld world;
    fpsDisplay* overlay = nullptr;
};

TEST_F(Overlay, steadySixtyFramesASecondSettleOnTheirFrameTime) {
    // The average closes a tenth of the gap per frame, so after 200 frames 0.9^200 of the first
    // gap is left, under a billionth.
    world.frames(200);
    EXPECT_EQ(label().text, "16.7 ms (60 fps)");
    EXPECT_EQ(world.engine().targetFrameRate(), 300);
}

TEST_F(Overlay, aSlowFrameMovesTheAverageATenthOfTheWay) {
    world.frames(200);
    const float settled = overlay->deltaTime;
    world.engine().frame(0.5f);
    // From about 0.0167 this gives 0.0167 + 0.4833 * 0.1, about 0.065.
    EXPECT_FLOAT_EQ(overlay->deltaTime, settled + (0.5f - settled) * 0.1f);
}

TEST_F(Overlay, measuresRealFramesWhileTheGameIsPaused) {
    world.engine().time().setTimeScale(0.0f);
    world.frames(200, 30.0f);
    EXPECT_EQ(label().text, "33.3 ms (30 fps)");
}

TEST_F(Overlay, sizesItsWhiteTextToTheScreenHeight) {
    // Both sizes drop the fraction: a height of 1079 gives 1079 / 10 = 107 for the font and 1079 *
    // 2 / 100 = 21 for the rectangle.
    struct Screen {
        int width, height, fontSize, rectHeight;
    };
    for (Screen s :
         {Screen{1920, 1080, 108, 21}, Screen{1918, 1079, 107, 21}, Screen{640, 360, 36, 7}}) {
        world.engine().gui().setScreenSize(s.width, s.height);
        world.frames(1);
        EXPECT_EQ(label().style.fontSize, s.fontSize) << s.height;
        EXPECT_FLOAT_EQ(label().rect.height, static_cast<float>(s.rectHeight)) << s.height;
        EXPECT_FLOAT_EQ(label().rect.width, static_cast<float>(s.width));
        EXPECT_FLOAT_EQ(label().rect.x, 0.0f);
        EXPECT_FLOAT_EQ(label().rect.y, 0.0f);
        EXPECT_EQ(label().style.alignment, engine::GuiStyle::Anchor::UpperLeft);
        EXPECT_EQ(label().style.textColor, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
}

} // namespace
