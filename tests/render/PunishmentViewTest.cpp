#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiLayout.h"
#include "render/RenderedGame.h"

namespace {

// The share of the bar's row of pixels drawn in the fill's own colour.
float filledShare(const Frame& frame, const engine::ScreenRect& bar, const engine::Color& fill) {
    int filled = 0;
    const int y = static_cast<int>(bar.min.y + bar.size.y * 0.5f);
    const int from = static_cast<int>(bar.min.x);
    const int to = static_cast<int>(bar.max().x);
    for (int x = from; x < to; ++x)
        if (glm::distance(frame.at(x, y), engine::Vec3(fill) * 255.0f) < 30.0f) ++filled;
    return static_cast<float>(filled) / static_cast<float>(std::max(to - from, 1));
}

TEST(PunishmentView, TheChoreBarsRegionGrowsWithItsFillAmount) {
    RenderedGame game;
    game.open();
    // Sent by the mother: the feet to wash, the bar shown as the washing starts.
    game.world.settings().setInt("punish", 1);
    game.play("PunishmentLevel", "", 3.0);
    game.game.find("Canvas/WashPannel").setActive(true);
    engine::SceneObject& bar = game.game.find("Canvas/WashPannel/WashFillbar");
    auto& image = *bar.getComponent<engine::Image>();
    const engine::ScreenRect region = engine::UiLayout(engine::Vec2(1280, 720)).rectOf(bar);
    std::vector<float> shares;
    for (const float amount : {0.0f, 0.25f, 0.75f, 1.0f}) {
        image.setFillAmount(amount);
        shares.push_back(filledShare(game.draw(), region, image.color));
    }
    EXPECT_LT(shares[0], 0.02f);
    EXPECT_NEAR(shares[1], 0.25f, 0.02f);
    EXPECT_NEAR(shares[2], 0.75f, 0.02f);
    EXPECT_GT(shares[3], 0.98f);
}

// How much redder than green the crosshair's square at the middle of the view is.
float crosshairRedness(const Frame& frame) {
    const engine::Vec3 middle = frame.mean(0.485f, 0.475f, 0.515f, 0.525f);
    return middle.x - middle.y;
}

TEST(PunishmentView, theCrosshairReddensForAWhileAfterAPressThatMissesTheFeet) {
    RenderedGame game;
    game.open();
    game.world.settings().setInt("punish", 1);
    game.play("PunishmentLevel",
              "at 2.5 look 25 0\n"
              "at 2.6 call Canvas/PlayerCanvas/WashButton#Button.Click\n",
              3.3);
    const float missed = crosshairRedness(game.draw());
    game.playOn(2.0);
    const float aimed = crosshairRedness(game.draw());
    EXPECT_GT(missed, aimed + 10.0f);
}

} // namespace
