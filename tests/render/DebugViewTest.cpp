/*
 * Draws the same moment of the game with the debug view off, on and off again, and compares the
 * frames.
 */
#include "render/RenderedGame.h"

#include <cstdlib>

namespace {

constexpr const char* kDownTheHall =
    "at 0.05 call Canvas/SkipPannel/SkipButton#Button.Click\nat 0.5 look 0 -10\n";

// Counts pixels whose red, green and blue differ by more than 40 in sum; alpha is ignored. Both
// frames must have the same size, as the length of the first bounds the loop.
int pixelsChanged(const Frame& a, const Frame& b) {
    int changed = 0;
    for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4)
        changed += std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                               std::abs(a.rgba[i + 2] - b.rgba[i + 2]) >
                           40
                       ? 1
                       : 0;
    return changed;
}

TEST(DebugView, DrawsOverTheHouseWhileOnAndLeavesNoTraceOff) {
    RenderedGame game;
    game.open(640, 360);
    game.play("GamePlay", kDownTheHall, 1.5);
    const Frame plain = game.draw();
    // The game is not played on between the draws, so this flag is all that changes. The debug
    // frame must differ in more than 640 * 360 / 200 = 1152 pixels.
    game.view.renderer().debugView = true;
    const Frame debug = game.draw();
    game.view.renderer().debugView = false;
    const Frame plainAgain = game.draw();
    // The navigation mesh alone crosses the floor ahead with lines.
    EXPECT_GT(pixelsChanged(plain, debug), 640 * 360 / 200);
    EXPECT_EQ(pixelsChanged(plain, plainAgain), 0);
}

} // namespace
