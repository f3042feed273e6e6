/*
 * Checks where UiLayout places a widget in a frame, given its RectTransform and the rect of its
 * parent. Offsets and sizes are meant for a 1280x720 frame and are scaled by the smaller of width
 * / 1280 and height / 720, while anchors are fractions of the parent; y grows downwards. The table
 * cases each put one widget on a canvas, and the last test nests objects to show how a rect is
 * handed down.
 */
#include "engine/ui/UiLayout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <glm/gtc/epsilon.hpp>

using engine::Vec2;

namespace {

struct Placement {
    const char* name;
    Vec2 frame;
    // Fractions of the parent, with (0, 0) at its top left and (1, 1) at its bottom right. Where
    // both anchors are equal they mark a point; where they differ the widget stretches with its
    // parent.
    Vec2 anchorMin;
    Vec2 anchorMax;
    // The spot in the widget, as a fraction of its size, that lands on the anchor point plus the
    // offset. With (1, 1) the widget lies up and to the left of that point.
    Vec2 pivot;
    Vec2 offset;
    // Added to the distance between the anchors, so for a stretched widget a negative size leaves
    // a margin.
    Vec2 size;
    // Where the widget lands, in frame pixels from the top left.
    Vec2 min;
    // Stays at zero where the stretch and a negative size would add up to less.
    Vec2 extent;
};

class UiLayoutPlacement : public ::testing::TestWithParam<Placement> {};

// A widget on a canvas laid out for 1280x720.
TEST_P(UiLayoutPlacement, placesTheWidgetByAnchorsPivotAndOffsetScaledToTheFrame) {
    const Placement c = GetParam();
    TestWorld world;
    engine::SceneObject* widget = nullptr;
    world.start([&](engine::Scene& scene) {
        auto& canvas = scene.createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        widget = &scene.createObject("Widget", &canvas);
        auto& rect = widget->addComponent<engine::RectTransform>();
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.offset = c.offset;
        rect.size = c.size;
    });
    const engine::ScreenRect placed = engine::UiLayout(c.frame).rectOf(*widget);
    // Allows a thousandth of a pixel, since a scale such as 1024 / 1280 = 0.8 has no exact float.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(placed.min, c.min, 1e-3f)))
        << placed.min.x << "," << placed.min.y;
    EXPECT_TRUE(glm::all(glm::epsilonEqual(placed.size, c.extent, 1e-3f)))
        << placed.size.x << "," << placed.size.y;
}

const Vec2 kCentre(0.5f);
const Vec2 kBottomRight(1.0f);

// Traced for double size: the scale is 2 and the anchor lies at (2560, 1440). The offset of -40
// becomes -80 and leads to (2480, 1360), and the pivot (1, 1) takes off the full 200 pixels, which
// gives (2280, 1160). In the stretched case 1280 - 8 leaves 1272, centred with 4 pixels on either
// side. In the last case 1280 - 2000 is negative, so the size becomes 0 and the position is the
// centre, (640, 360).
INSTANTIATE_TEST_SUITE_P(
    Widgets, UiLayoutPlacement,
    ::testing::Values(Placement{"centred at reference",
                                {1280, 720},
                                kCentre,
                                kCentre,
                                kCentre,
                                {0, 0},
                                {100, 50},
                                {590, 335},
                                {100, 50}},
                      Placement{"bottom right corner at double size",
                                {2560, 1440},
                                kBottomRight,
                                kBottomRight,
                                kBottomRight,
                                {-40, -40},
                                {100, 100},
                                {2280, 1160},
                                {200, 200}},
                      // 4:3 scales by its width; the corner keeps its margin in scaled pixels.
                      Placement{"bottom right corner four by three",
                                {1024, 768},
                                kBottomRight,
                                kBottomRight,
                                kBottomRight,
                                {-40, -40},
                                {100, 100},
                                {912, 656},
                                {80, 80}},
                      // 21:9 scales by its height; the widget stays at the edge, not off it.
                      Placement{"top left corner ultrawide",
                                {2520, 1080},
                                {0, 0},
                                {0, 0},
                                {0, 0},
                                {24, 24},
                                {200, 56},
                                {36, 36},
                                {300, 84}},
                      Placement{"stretched with margins",
                                {1280, 720},
                                {0, 0},
                                {1, 1},
                                kCentre,
                                {0, 0},
                                {-8, -8},
                                {4, 4},
                                {1272, 712}},
                      Placement{"bottom centre bar",
                                {1280, 720},
                                {0.5f, 1},
                                {0.5f, 1},
                                {0.5f, 1},
                                {0, -60},
                                {480, 28},
                                {400, 632},
                                {480, 28}},
                      Placement{"larger than its stretch clamps to nothing",
                                {1280, 720},
                                {0, 0},
                                {1, 1},
                                kCentre,
                                {0, 0},
                                {-2000, -2000},
                                {640, 360},
                                {0, 0}}),
    CaseName());

TEST(UiLayout, aWidgetWithoutARectFillsItsParentAndAChildSitsInItsParentsRect) {
    TestWorld world;
    engine::SceneObject* panel = nullptr;
    engine::SceneObject* bar = nullptr;
    world.start([&](engine::Scene& scene) {
        auto& canvas = scene.createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        auto& base = scene.createObject("Base", &canvas);
        auto& rect = base.addComponent<engine::RectTransform>();
        // With anchors and pivot at the top left, the offset is simply the position: the rect
        // starts at (100, 50) and measures 200x40.
        rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.0f);
        rect.offset = Vec2(100, 50);
        rect.size = Vec2(200, 40);
        // Has no RectTransform, so it must take over the rect of Base and pass it on to Bar;
        // falling back to the whole canvas would give 1280x720.
        panel = &scene.createObject("Panel", &base);
        bar = &scene.createObject("Bar", panel);
        auto& inner = bar->addComponent<engine::RectTransform>();
        inner.anchorMin = Vec2(0.0f);
        inner.anchorMax = Vec2(1.0f);
        // Stretched over the parent and 10 smaller each way: 200 - 10 = 190 by 40 - 10 = 30. The
        // rest is split evenly, so the corner moves in by 5 to (105, 55).
        inner.size = Vec2(-10, -10);
    });
    const engine::UiLayout layout(Vec2(1280, 720));
    // The frame equals the reference, so the scale is 1 and the results are whole numbers that a
    // float holds exactly; no tolerance is needed.
    EXPECT_EQ(layout.rectOf(*panel).min, Vec2(100, 50));
    EXPECT_EQ(layout.rectOf(*panel).size, Vec2(200, 40));
    EXPECT_EQ(layout.rectOf(*bar).min, Vec2(105, 55));
    EXPECT_EQ(layout.rectOf(*bar).size, Vec2(190, 30));
}

} // namespace
