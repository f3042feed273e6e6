#include "engine/object/SceneObject.h"
#include "engine/ui/UiLayout.h"
#include "render/RenderedGame.h"

namespace {

// The slider's fill as the HUD draws it.
const engine::Vec3 kFill(0.35f, 0.65f, 0.95f);

int fillPixels(const Frame& frame, const engine::ScreenRect& region) {
    int count = 0;
    for (int y = static_cast<int>(region.min.y); y < static_cast<int>(region.max().y); ++y)
        for (int x = static_cast<int>(region.min.x); x < static_cast<int>(region.max().x); ++x)
            if (glm::distance(frame.at(x, y), kFill * 255.0f) < 40.0f) ++count;
    return count;
}

// The loading scene's bar fills by time: at a quarter of its minimum load
// time, then at three quarters, its fill covers about a third as much, then
// three times as much of the bar.
TEST(LoadingBarView, TheBarsFillGrowsWithTime) {
    RenderedGame game;
    game.open();
    game.play("LoadScene", "", 2.0);
    const engine::SceneObject& bar = game.game.find("Canvas/LoadingPanel/Bar");
    const engine::ScreenRect region = engine::UiLayout(engine::Vec2(1280, 720)).rectOf(bar);
    const int early = fillPixels(game.draw(), region);
    game.playOn(4.0);
    const int late = fillPixels(game.draw(), region);
    EXPECT_GT(early, 500);
    EXPECT_NEAR(static_cast<float>(late) / static_cast<float>(early), 3.0f, 0.6f);
}

} // namespace
