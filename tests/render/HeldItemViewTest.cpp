/*
 * Finds the pixels of a held key by drawing the frame with and without it, then checks the box
 * around them against the frame and the HUD. The key is taken through the item's own interact, so
 * its place in hand comes from the real inventory and scene data. Each frame shape runs the whole
 * check again.
 */
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiLayout.h"
#include "game/interaction/Item.h"
#include "kit/Inventory.h"
#include "render/RenderedGame.h"
#include "support/CaseName.h"

#include <algorithm>

namespace {

struct FrameSize {
    const char* name;
    int width;
    int height;
};

class KeyInHand : public ::testing::TestWithParam<FrameSize> {};

// Where the picked store key's pixels lie: below and right of the
// crosshair, a key's size, on no button or sign of the HUD.
TEST_P(KeyInHand, IsAKeysSizeBesideTheCrosshairAndClearOfTheButtons) {
    const FrameSize& size = GetParam();
    const engine::Vec2 frameSize(static_cast<float>(size.width), static_cast<float>(size.height));
    RenderedGame game;
    game.open(size.width, size.height);
    game.play("GamePlay", "at 0.05 call Canvas/SkipPannel/SkipButton#Button.Click\n", 1.0);
    engine::SceneObject& key = game.game.find("Keys/StoreKey");
    // Called directly on the item, so the player need not walk to the key or aim at it.
    key.getComponent<game::Item>()->interact(
        game.game.find("Player").getComponent<kit::Inventory>());
    game.playOn(0.1);
    const Frame held = game.draw();
    // No time passes between the two draws, so the pixels that differ are those the key covers or
    // affects.
    key.setActive(false);
    const Frame empty = game.draw();

    // The bounds start inside out, low at the far corner and high at zero, so the first differing
    // pixel sets both.
    engine::Vec2 low(frameSize);
    engine::Vec2 high(0.0f);
    int count = 0;
    for (int y = 0; y < held.height; ++y)
        for (int x = 0; x < held.width; ++x)
            if (glm::distance(held.at(x, y), empty.at(x, y)) > 30.0f) {
                const engine::Vec2 at(static_cast<float>(x), static_cast<float>(y));
                low = glm::min(low, at);
                high = glm::max(high, at);
                ++count;
            }
    // Has to stop the test here: with no pixels found, low and high would still hold their
    // starting values and the checks below would mean nothing.
    ASSERT_GT(count, 100) << "the key in hand is not drawn";
    // Rows count downwards from the top, so a larger y is lower. Even the key's leftmost and
    // topmost pixels must lie past the middle.
    EXPECT_GT(low.x, frameSize.x * 0.5f);
    EXPECT_GT(low.y, frameSize.y * 0.5f);
    // In a frame 720 high, the key must be between 57.6 and 216 pixels tall.
    EXPECT_LT(high.y - low.y, frameSize.y * 0.3f) << "a key bigger than a key";
    EXPECT_GT(high.y - low.y, frameSize.y * 0.08f) << "a key too small to see";

    // The crosshair's images stand in the middle; every other image is a button or a sign.
    const engine::ScreenRect drawn{low, high - low};
    // Built from the same size as the frame, so its rectangles are in the pixels that the key was
    // measured in.
    const engine::UiLayout layout(frameSize);
    for (const auto& object : game.world.scene().objects()) {
        const auto* image = object->getComponent<engine::Image>();
        if (!object->activeInHierarchy() || !image || !image->enabled()) continue;
        const engine::ScreenRect rect = layout.rectOf(*object);
        if (rect.contains(frameSize * 0.5f)) continue;
        EXPECT_FALSE(rect.overlaps(drawn)) << object->path();
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, KeyInHand,
                         ::testing::Values(FrameSize{"wide", 1280, 720},
                                           FrameSize{"four by three", 1024, 768},
                                           FrameSize{"square", 720, 720}),
                         CaseName());

} // namespace
