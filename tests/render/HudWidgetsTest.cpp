/*
 * Judges HUD widgets by the pixels they leave in drawn frames. A test plays a scene past its
 * start, draws a frame, changes a component or adds an object, and draws again; the two frames are
 * then compared, or pixels near a known colour are counted or averaged into a position. UiLayout
 * says where to look, and its coordinates serve directly as pixel indices, so the drawn frame has
 * to be as large as kFrame. Where two draws have no playOn() between them, the change made by the
 * test is what sets them apart.
 */
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/diagnostics/fpsDisplay.h"
#include "render/RenderedGame.h"
#include "services/TargetMarker.h"
#include "support/CaseName.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kSkipIntro = "at 0.05 call Canvas/SkipPannel/SkipButton#Button.Click\n";
// The layout size must match the size draw() renders at, or the rectangles would point at other
// pixels.
const engine::Vec2 kFrame(1280, 720);

engine::ScreenRect regionOf(const engine::SceneObject& object) {
    return engine::UiLayout(kFrame).rectOf(object);
}

// How many pixels of the region lie within `tolerance` of `color` (0..1 channels).
int pixelsNear(const Frame& frame, const engine::ScreenRect& region, const engine::Vec3& color,
               float tolerance = 40.0f) {
    // The distance is over three channels of 0 to 255: at the default 40, a colour off by 23 in
    // each still counts (39.8) and one off by 24 does not (41.6).
    int count = 0;
    // Bounds are cut to whole pixels and the far one is left out: 10.6 to 20.4 visits 10 to 19.
    // Nothing clips them to the frame, so the caller must pass a region inside it.
    for (int y = static_cast<int>(region.min.y); y < static_cast<int>(region.max().y); ++y)
        for (int x = static_cast<int>(region.min.x); x < static_cast<int>(region.max().x); ++x)
            if (glm::distance(frame.at(x, y), color * 255.0f) < tolerance) ++count;
    return count;
}

// GoogleTest builds a new fixture for each test, so a colour, label or slider value set in one
// test does not reach the next.
class HudWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        game.open();
        game.play("GamePlay", kSkipIntro, 1.0);
    }

    RenderedGame game;
};

TEST_F(HudWidgets, ATextsRegionHoldsItsColourAndChangesWithItsString) {
    engine::SceneObject& quest = game.game.find("Canvas/PlayerCanvas/Quest");
    auto& text = *quest.getComponent<engine::Text>();
    // Magenta is far from the scene's own colours; the check for zero such pixels below the line
    // fails if the scene has some there.
    text.color = engine::Color(1.0f, 0.0f, 1.0f, 1.0f);
    text.text = "Quest: find the store key";
    const Frame before = game.draw();
    const engine::ScreenRect region = regionOf(quest);
    EXPECT_GT(pixelsNear(before, region, engine::Vec3(1.0f, 0.0f, 1.0f)), 200);
    text.text = "Quest: get out of the house";
    const Frame after = game.draw();
    // The bound is for the sum over the region, not a mean: it equals a hundred full swings of
    // 255.
    EXPECT_GT(before.differenceIn(after, region), 255.0f * 100.0f);
    // Nothing of it outside its line: the glyphs' pixels lie in the region.
    const engine::ScreenRect below{{region.min.x, region.max().y + 4.0f}, {region.size.x, 20.0f}};
    // The strip starts 4 pixels under the region and is 20 high, so a glyph edge touching the
    // border is let off while a second line would be found.
    EXPECT_EQ(pixelsNear(after, below, engine::Vec3(1.0f, 0.0f, 1.0f)), 0);
}

TEST_F(HudWidgets, ALongTextWrapsToMoreLinesInsideItsWidth) {
    engine::SceneObject& quest = game.game.find("Canvas/PlayerCanvas/Quest");
    auto& text = *quest.getComponent<engine::Text>();
    text.color = engine::Color(1.0f, 0.0f, 1.0f, 1.0f);
    text.text = "Quest: find the store key, then the main door key, then get out through the "
                "front door before she sees you";
    const Frame frame = game.draw();
    const engine::ScreenRect region = regionOf(quest);
    // An unwrapped line would run on into this strip, which starts 2 pixels past the right edge.
    const engine::ScreenRect right{{region.max().x + 2.0f, region.min.y}, {200.0f, 80.0f}};
    // Wrapped lines are looked for under the rectangle: the text keeps to its width, but may run
    // past its height.
    const engine::ScreenRect nextLines{{region.min.x, region.max().y}, {region.size.x, 40.0f}};
    EXPECT_EQ(pixelsNear(frame, right, engine::Vec3(1.0f, 0.0f, 1.0f)), 0);
    EXPECT_GT(pixelsNear(frame, nextLines, engine::Vec3(1.0f, 0.0f, 1.0f)), 100);
}

// The window puts the key on the button; the HUD shows it over the top left corner of its face, in
// white on a dark plate, and leaves the rest of the face as it was.
TEST_F(HudWidgets, AButtonsKeyShowsOverTheTopLeftCornerOfItsFace) {
    engine::SceneObject& gun = game.game.find("Canvas/PlayerCanvas/GunButton");
    const Frame plain = game.draw();
    gun.getComponent<engine::Button>()->keyLabel = "Q";
    const Frame keyed = game.draw();
    const engine::ScreenRect face = regionOf(gun);
    const engine::Vec2 half = face.size * 0.5f;
    const engine::ScreenRect corner{face.min, half};
    // y grows downwards, so adding half the size to the corner gives the bottom right quarter.
    const engine::ScreenRect farCorner{face.min + half, half};
    // Dividing by the quarter's area turns the summed difference into a mean per pixel.
    EXPECT_GT(plain.differenceIn(keyed, corner) / (half.x * half.y), 10.0f);
    EXPECT_GT(pixelsNear(keyed, corner, engine::Vec3(1.0f), 60.0f), 10) << "the key's glyph";
    EXPECT_GT(pixelsNear(keyed, corner, engine::Vec3(0.05f), 40.0f), 50) << "its plate";
    // An exact zero holds because nothing is played between the two draws; a step of the game
    // could move the view behind the button.
    EXPECT_EQ(plain.differenceIn(keyed, farCorner), 0.0f);
}

struct PointerCase {
    const char* name;
    bool hovered;
    bool held;
    bool interactable;
};

class ButtonStates : public ::testing::TestWithParam<PointerCase> {};

// Each state a player must tell apart from the button at rest.
TEST_P(ButtonStates, LookOtherThanTheButtonAtRest) {
    RenderedGame game;
    game.open();
    game.play("GamePlay", kSkipIntro, 1.0);
    engine::SceneObject& hint = game.game.find("Canvas/PlayerCanvas/HintButton");
    auto& button = *hint.getComponent<engine::Button>();
    const Frame normal = game.draw();
    // Set straight on the button and drawn without a step of play, so the frame shows this state
    // without real pointer input.
    button.pointer = {GetParam().hovered, GetParam().held};
    button.interactable = GetParam().interactable;
    const Frame changed = game.draw();
    const engine::ScreenRect region = regionOf(hint);
    // The mean is over the whole face: a change confined to a tenth of it would have to average
    // over 100 there to pass.
    EXPECT_GT(normal.differenceIn(changed, region) / (region.size.x * region.size.y), 10.0f);
}

// The state at rest is not a case, since it would be compared with itself. A held button is also
// hovered here.
INSTANTIATE_TEST_SUITE_P(Pointer, ButtonStates,
                         ::testing::Values(PointerCase{"hovered", true, false, true},
                                           PointerCase{"held", true, true, true},
                                           PointerCase{"not interactable", false, false, false},
                                           PointerCase{"hovered not interactable", true, false,
                                                       false}),
                         CaseName());

// The column of the handle's white in the slider's middle row.
float handleColumn(const Frame& frame, const engine::ScreenRect& slider) {
    const int y = static_cast<int>(slider.min.y + slider.size.y * 0.5f);
    float sum = 0.0f;
    int count = 0;
    for (int x = static_cast<int>(slider.min.x); x < static_cast<int>(slider.max().x); ++x)
        if (glm::distance(frame.at(x, y), engine::Vec3(242.0f)) < 20.0f) {
            // Averaging the matching columns gives the handle's centre. Pure white does not match:
            // 13 off in each channel is a distance of 22.5, over the limit of 20.
            sum += static_cast<float>(x);
            ++count;
        }
    // With no handle found, -1 lies left of the slider, so the caller's comparison fails instead
    // of dividing by zero.
    return count > 0 ? sum / static_cast<float>(count) : -1.0f;
}

TEST_F(HudWidgets, ASlidersHandleMovesWithItsValue) {
    // The slider sits under this panel, so the panel has to be active for the slider to be drawn.
    game.game.find("Canvas/PausePanel").setActive(true);
    engine::SceneObject& volume = game.game.find("Canvas/PausePanel/Volume");
    auto& slider = *volume.getComponent<engine::Slider>();
    const engine::ScreenRect region = regionOf(volume);
    // The handle's centre runs from half its side in from one end to as far in from the other.
    const float side = region.size.y;
    for (const float value : {0.0f, 0.3f, 1.0f}) {
        slider.setValue(value);
        // For a slider 240 wide and 40 high at 0.3, the centre is expected 20 + 200 * 0.3 = 80
        // pixels from the left end.
        const float expected = region.min.x + side * 0.5f + (region.size.x - side) * value;
        EXPECT_NEAR(handleColumn(game.draw(), region), expected, 3.0f) << value;
    }
}

// Where pixels of `color` came that were not in `before`: their mean and count.
std::pair<engine::Vec2, int> newPixelsOf(const Frame& before, const Frame& after,
                                         const engine::Vec3& color) {
    engine::Vec2 sum(0.0f);
    int count = 0;
    for (int y = 0; y < after.height; ++y)
        for (int x = 0; x < after.width; ++x)
            if (glm::distance(after.at(x, y), color * 255.0f) < 40.0f &&
                glm::distance(before.at(x, y), color * 255.0f) >= 40.0f) {
                // A pixel that had the colour in both frames is left out, so scenery of the same
                // colour does not pull the mean.
                sum += engine::Vec2(static_cast<float>(x), static_cast<float>(y));
                ++count;
            }
    // With no new pixel the position is (0, 0), which looks like the top left corner; callers have
    // to check the count as well.
    return {count > 0 ? sum / static_cast<float>(count) : sum, count};
}

struct TargetCase {
    const char* name;
    // Along the eye's forward axis, in metres.
    float ahead;
    bool atTheEdge;
};

class OffscreenArrow : public ::testing::TestWithParam<TargetCase> {};

TEST_P(OffscreenArrow, PointsToTheMarkedTargetFromTheEdgeOrAboveIt) {
    RenderedGame game;
    game.open();
    game.play("GamePlay", kSkipIntro, 1.0);
    const engine::Vec3 arrow(1.0f, 0.82f, 0.15f);
    const Frame before = game.draw();
    engine::SceneObject& key = game.game.find("Keys/StoreKey");
    const engine::SceneObject* eye = nullptr;
    // The loop does not stop at a match, so with several active cameras the last one listed is
    // taken.
    for (const auto& object : game.world.scene().objects())
        if (object->activeInHierarchy() && object->getComponent<engine::Camera>())
            eye = object.get();
    ASSERT_NE(eye, nullptr);
    // Positive z is the eye's forward axis. With no sideways offset the target falls on the middle
    // of the view, or straight behind it for a negative distance.
    key.setPosition(eye->position() + eye->rotation() * engine::Vec3(0, 0, GetParam().ahead));
    key.getComponent<services::TargetMarker>()->setEnabled(true);
    // One step of play lets the marker just switched on act before the frame is drawn.
    game.playOn(1.0 / 60.0);
    const auto [at, count] = newPixelsOf(before, game.draw(), arrow);
    EXPECT_GT(count, 100);
    // Distance from the mean to the nearest edge: an arrow at (1240, 360) gives 40.
    const float fromEdge = std::min({at.x, at.y, kFrame.x - at.x, kFrame.y - at.y});
    if (GetParam().atTheEdge) {
        EXPECT_LT(fromEdge, 80.0f) << at.x << "," << at.y;
    } else {
        // Just above the target in the middle of the view.
        EXPECT_NEAR(at.x, kFrame.x * 0.5f, 10.0f);
        EXPECT_LT(at.y, kFrame.y * 0.5f);
        // Together with the check before it, this keeps the arrow between rows 240 and 360.
        EXPECT_GT(at.y, kFrame.y * 0.5f - 120.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, OffscreenArrow,
                         ::testing::Values(TargetCase{"ahead in view", 3.0f, false},
                                           TargetCase{"behind the eye", -3.0f, true}),
                         CaseName());

TEST(HudLabels, TheFrameTimeOverlaysLabelShowsInTheTopLeftCorner) {
    RenderedGame game;
    game.open();
    game.play("GamePlay", kSkipIntro, 1.0);
    const Frame before = game.draw();
    game.world.scene().createObject("FrameTime").addComponent<game::fpsDisplay>();
    // The overlay was added to a running scene, so it gets some play before its label is looked
    // for.
    game.playOn(0.1);
    const auto [at, count] = newPixelsOf(before, game.draw(), engine::Vec3(1.0f));
    EXPECT_GT(count, 300);
    EXPECT_LT(at.x, kFrame.x * 0.5f);
    EXPECT_LT(at.y, kFrame.y * 0.2f);
}

struct KnobCase {
    const char* name;
    engine::Vec2 knob;
    // Where the knob's middle lands, in shares of the base's half side from its middle.
    engine::Vec2 expected;
};

class JoystickKnob : public ::testing::TestWithParam<KnobCase> {};

TEST_P(JoystickKnob, StandsWhereTheStickIsPulled) {
    RenderedGame game;
    game.open();
    // Stored before play(), so the scene starts with the setting in place.
    game.world.settings().setInt("punish", 1);
    game.play("PunishmentLevel", "", 2.0);
    engine::SceneObject& base = game.game.find("Canvas/PlayerCanvas/Joystick");
    auto& stick = *base.getComponent<engine::Joystick>();
    stick.knob = engine::Vec2(0.0f);
    engine::Image& image = *base.getComponent<engine::Image>();
    image.color.w = 0.0f; // the base out of the way: only the knob in its own white
    // The case at rest needs the knob missing from this frame too, or no pixel would be new in the
    // next one.
    const Frame empty = game.draw();
    image.color.w = 0.45f;
    stick.knob = GetParam().knob;
    const auto [at, count] = newPixelsOf(empty, game.draw(), engine::Vec3(1.0f));
    ASSERT_GT(count, 50);
    const engine::ScreenRect rect = regionOf(base);
    // The knob's side is 0.4 of the base's height, and its middle travels half of what is left. On
    // a base of 200 by 200 that is 60, so a full pull brings the knob's edge to the base's edge.
    const engine::Vec2 reach = (rect.size - engine::Vec2(rect.size.y * 0.4f)) * 0.5f;
    const engine::Vec2 expected = rect.min + rect.size * 0.5f + GetParam().expected * reach;
    EXPECT_NEAR(at.x, expected.x, 4.0f);
    EXPECT_NEAR(at.y, expected.y, 4.0f);
}

// Negative y is up. The pull past the rim has length 5 and is brought back to length 1: (3, 4)
// becomes (0.6, 0.8).
INSTANTIATE_TEST_SUITE_P(Pulls, JoystickKnob,
                         ::testing::Values(KnobCase{"at rest", {0, 0}, {0, 0}},
                                           KnobCase{"full right", {1, 0}, {1, 0}},
                                           KnobCase{"half up", {0, -0.5f}, {0, -0.5f}},
                                           KnobCase{"past the rim", {3, 4}, {0.6f, 0.8f}}),
                         CaseName());

} // namespace
