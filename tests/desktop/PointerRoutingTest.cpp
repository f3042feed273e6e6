/*
 * Checks where a pointer's press goes: to a widget, to a panel that stops it, or to walking and
 * looking. WidgetHit::at is asked directly about points in frames of different shapes; the other
 * tests send mouse and finger events through HudScene's router and read the click log, the slider
 * or the engine's input. Hover, hold, walking and looking are read after a frame, clicks and
 * slider values right after the event.
 */
#include "HudScene.h"
#include "desktop/WidgetHit.h"
#include "engine/object/SceneObject.h"
#include "support/CaseName.h"
#include "support/ShippedGame.h"

#include <gtest/gtest.h>
#include <tuple>

using engine::Vec2;

namespace {

struct HitCase {
    const char* name;
    Vec2 frame;
    Vec2 point;
    // The widget's object, or "" for none.
    const char* hit;
};

class PointerHit : public ::testing::TestWithParam<HitCase> {};

TEST_P(PointerHit, findsTheTopmostWidgetAsTheHudPlacesIt) {
    const HitCase c = GetParam();
    HudScene hud(c.frame);
    const desktop::WidgetHit hit =
        desktop::WidgetHit::at(hud.world.scene(), engine::UiLayout(c.frame), c.point);
    // At most one of the two pointers is wanted here; with no button the slider is taken, which is
    // null when nothing was hit.
    const engine::Component* widget = hit.button ? static_cast<engine::Component*>(hit.button)
                                                 : static_cast<engine::Component*>(hit.slider);
    EXPECT_EQ(widget ? widget->object().name() : "", c.hit);
}

// At 1280x720 Pause covers x 1160 to 1260 and y 20 to 120, so 1159 is just outside. At 1024x768
// the layout shrinks by 1024 / 1280 = 0.8: Pause covers x 928 to 1008 and y 16 to 96, so (1000,
// 90) hits it and (1000, 100) falls below.
INSTANTIATE_TEST_SUITE_P(
    WideAndSquareFrames, PointerHit,
    ::testing::Values(
        HitCase{"pause at its place at 16 9", {1280, 720}, {1250, 110}, "Pause"},
        HitCase{"just left of pause at 16 9", {1280, 720}, {1159, 50}, ""},
        HitCase{"pause scaled and moved at 4 3", {1024, 768}, {1000, 90}, "Pause"},
        HitCase{"where pause was at 16 9 is off a 4 3 frame", {1024, 768}, {1250, 110}, ""},
        HitCase{"below the scaled pause at 4 3", {1024, 768}, {1000, 100}, ""},
        HitCase{"hint at the bottom left at 16 9", {1280, 720}, {25, 695}, "Hint"},
        HitCase{"hint at the bottom left at 4 3", {1024, 768}, {20, 748}, "Hint"},
        HitCase{"the hints face hands the point to it", {1280, 720}, {80, 670}, "Hint"},
        HitCase{"slider in the middle", {1280, 720}, {640, 360}, "Volume"},
        HitCase{"a button that cannot be clicked still takes the point",
                {1280, 720},
                {640, 50},
                "Locked"},
        HitCase{"a hidden button takes none", {1280, 720}, {640, 650}, ""},
        HitCase{"a button with no rect of its own takes none", {1280, 720}, {300, 300}, ""}),
    CaseName());

// The same point on Pause is asked twice, and only the image's alpha changes between the two.
TEST(PointerHit, aPanelOverTheHudKeepsItsButtonsFromThePointer) {
    HudScene hud;
    engine::Scene& scene = hud.world.scene();
    auto& panel = hud.widget(scene, "Menu", *hud.canvas, {0, 0}, {0, 0}, {1280, 720});
    panel.addComponent<engine::Image>().color = {0, 0, 0, 0.75f};
    EXPECT_EQ(desktop::WidgetHit::at(scene, engine::UiLayout({1280, 720}), {1250, 110}).button,
              nullptr);
    panel.getComponent<engine::Image>()->color.w = 0.0f;
    EXPECT_NE(desktop::WidgetHit::at(scene, engine::UiLayout({1280, 720}), {1250, 110}).button,
              nullptr)
        << "an image that shows nothing stops nothing";
}

// Only SmallModal sets the image's modal flag. WholeFrameWithNoRect stops clicks merely by
// covering the screen.
enum class Panel { SmallModal, SmallPlain, WholeFrameWithNoRect };

struct ModalCase {
    const char* name;
    Panel panel;
    Vec2 point;
    std::vector<std::string> clicks;
};

class ModalPanelClick : public ::testing::TestWithParam<ModalCase> {};

// A dialog in the middle with its "Answer" button, over the HUD: a modal one
// keeps every click from the HUD under it, wherever on the screen it comes.
TEST_P(ModalPanelClick, takesEveryClickOfTheScreenButItsOwnWidgets) {
    HudScene hud;
    engine::Scene& scene = hud.world.scene();
    // An object made without a rect of its own fills its parent's, here the whole frame. The
    // dialog is centred 150 px above the middle and covers x 440 to 840 and y 110 to 310, so Pause
    // and Hint lie well outside it.
    engine::SceneObject* panel =
        GetParam().panel == Panel::WholeFrameWithNoRect
            ? &scene.createObject("Menu", hud.canvas)
            : &hud.widget(scene, "Dialog", *hud.canvas, {0.5f, 0.5f}, {0, -150}, {400, 200});
    auto& face = panel->addComponent<engine::Image>();
    face.color = {0, 0, 0, 0.9f};
    face.modal = GetParam().panel == Panel::SmallModal;
    // A child of the panel, placed at its centre (640, 210). It has to stay clickable even when
    // the panel is modal.
    hud.button(scene, "Answer", *panel, {0.5f, 0.5f}, {0, 0}, {100, 50});
    hud.click(GetParam().point);
    EXPECT_EQ(hud.log->clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ModalPanelClick,
    ::testing::Values(ModalCase{"its own button", Panel::SmallModal, {640, 210}, {"Answer"}},
                      ModalCase{"pause beside it", Panel::SmallModal, {1250, 110}, {}},
                      ModalCase{"hint far from it", Panel::SmallModal, {25, 695}, {}},
                      ModalCase{"pause beside a dialog that is not modal",
                                Panel::SmallPlain,
                                {1250, 110},
                                {"Pause"}},
                      ModalCase{"pause under a menu over the whole frame",
                                Panel::WholeFrameWithNoRect,
                                {1250, 110},
                                {}}),
    CaseName());

// Both fingers start outside the dialog, one on the half that walks and one on the half that
// looks. Their drags are long enough to do both without the modal flag.
TEST(ModalPanelTouch, aFingerBesideAModalPanelNeitherWalksNorLooks) {
    HudScene hud;
    engine::Scene& scene = hud.world.scene();
    auto& dialog = hud.widget(scene, "Dialog", *hud.canvas, {0.5f, 0.5f}, {0, -150}, {400, 200});
    auto& face = dialog.addComponent<engine::Image>();
    face.modal = true;
    for (const auto& [id, from, to] :
         {std::tuple{SDL_FingerID{4}, Vec2(300, 500), Vec2(300, 400)},
          std::tuple{SDL_FingerID{5}, Vec2(900, 500), Vec2(1000, 450)}}) {
        hud.finger(SDL_FINGERDOWN, id, from);
        hud.finger(SDL_FINGERMOTION, id, to);
    }
    hud.frame();
    EXPECT_EQ(hud.world.engine().input().move(), Vec2(0.0f));
    EXPECT_EQ(hud.world.engine().input().look(), Vec2(0.0f));
}

struct ShippedDialogCase {
    const char* name;
    const char* scene;
    const char* dialog;
    // A button of the screen under the dialog, outside it.
    const char* under;
};

class ShippedDialog : public ::testing::TestWithParam<ShippedDialogCase> {};

// Tries the dialogs as the shipped scenes have them, so a dialog that loses its hold on the screen
// there fails here.
TEST_P(ShippedDialog, keepsTheButtonsOfTheScreenUnderItFromThePointer) {
    TestWorld world;
    ShippedGame game(world);
    game.enter(GetParam().scene);
    const engine::UiLayout layout({1280, 720});
    const engine::ScreenRect rect = layout.rectOf(game.find(GetParam().under));
    const Vec2 middle = rect.min + rect.size * 0.5f;
    engine::SceneObject& dialog = game.find(GetParam().dialog);
    // The button must lie outside the dialog's own rect, or the dialog would stop the point simply
    // by covering it.
    ASSERT_FALSE(layout.rectOf(dialog).contains(middle));
    // Before the dialog is shown the button does take the point, so its loss afterwards is the
    // dialog's doing.
    ASSERT_NE(desktop::WidgetHit::at(world.scene(), layout, middle).button, nullptr);
    dialog.setActive(true);
    const desktop::WidgetHit hit = desktop::WidgetHit::at(world.scene(), layout, middle);
    EXPECT_EQ(hit.button, nullptr);
    // No button is hit, yet the point counts as taken, which tells it apart from a point over
    // empty screen.
    EXPECT_TRUE(hit.held);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, ShippedDialog,
    ::testing::Values(ShippedDialogCase{"not enough coins over the next skin arrow",
                                        "CharacterSelection", "Canvas/NotEnoughCoins",
                                        "Canvas/MainPannel/Next"},
                      ShippedDialogCase{"not enough coins over the back button",
                                        "CharacterSelection", "Canvas/NotEnoughCoins",
                                        "Canvas/MainPannel/Back"},
                      ShippedDialogCase{"leave the game over the menu", "MainMenuSelection",
                                        "Canvas/ExitPanel", "Canvas/MainMenu/RateUs"}),
    CaseName());

struct ClickCase {
    const char* name;
    Vec2 down;
    Vec2 up;
    std::vector<std::string> clicks;
};

class PointerClick : public ::testing::TestWithParam<ClickCase> {};

// Press and release must both fall on the same button, though not on the same spot: Hint is
// pressed on its face and let go near its corner, and still clicks.
TEST_P(PointerClick, clicksWhenTheButtonPressedIsReleasedOverIt) {
    HudScene hud;
    hud.mouseDown(GetParam().down);
    hud.mouseUp(GetParam().up);
    EXPECT_EQ(hud.log->clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PointerClick,
    ::testing::Values(
        ClickCase{"on pause", {1250, 110}, {1250, 110}, {"Pause"}},
        ClickCase{"on the hints face", {80, 670}, {30, 695}, {"Hint"}},
        ClickCase{"pressed on pause and let go beside it", {1250, 110}, {1100, 110}, {}},
        ClickCase{"pressed beside pause and let go on it", {1100, 110}, {1250, 110}, {}},
        ClickCase{"a button that cannot be clicked", {640, 50}, {640, 50}, {}},
        ClickCase{"a hidden button", {640, 650}, {640, 650}, {}},
        ClickCase{"a button with no rect of its own", {300, 300}, {300, 300}, {}}),
    CaseName());

// The pointer state is renewed by the router's work before a frame, so each move or press is
// followed by a frame before it is read.
TEST(PointerState, aButtonShowsHoverAndHoldOnlyWhileThePointerIsOverIt) {
    HudScene hud;
    engine::Button& pause = *hud.world.scene().find("Canvas/Pause")->getComponent<engine::Button>();
    engine::Button& locked =
        *hud.world.scene().find("Canvas/Locked")->getComponent<engine::Button>();
    hud.mouseTo({1250, 110});
    hud.frame();
    EXPECT_TRUE(pause.pointer.hovered);
    EXPECT_FALSE(pause.pointer.held);
    hud.mouseDown({1250, 110});
    hud.frame();
    EXPECT_TRUE(pause.pointer.held);
    hud.mouseTo({1100, 110});
    hud.frame();
    EXPECT_FALSE(pause.pointer.hovered);
    EXPECT_FALSE(pause.pointer.held) << "held shows only while the press would still click";
    // The press is ended first, so that the check on Locked is about hovering alone.
    hud.mouseUp({1100, 110});
    hud.mouseTo({640, 50});
    hud.frame();
    EXPECT_FALSE(locked.pointer.hovered) << "a button that cannot be clicked does not light up";
}

// The slider covers x 440 to 840 for values 0 to 10: 540 gives 100 / 400 * 10 = 2.5 and 740 gives
// 7.5. At 2000 the value stops at 10. After the release, 440 would mean 0 if the drag still went
// on.
TEST(PointerDrag, aSliderFollowsThePointerAcrossItsRectAndStopsAtItsEnds) {
    HudScene hud;
    hud.mouseDown({540, 360});
    EXPECT_FLOAT_EQ(hud.volume->value(), 2.5f);
    hud.mouseTo({740, 300});
    EXPECT_FLOAT_EQ(hud.volume->value(), 7.5f) << "off the slider vertically it still drags";
    hud.mouseTo({2000, 360});
    EXPECT_FLOAT_EQ(hud.volume->value(), 10.0f);
    hud.mouseUp({2000, 360});
    hud.mouseTo({440, 360});
    EXPECT_FLOAT_EQ(hud.volume->value(), 10.0f) << "let go, it stays";
}

TEST(PointerLock, aLockedCursorLooksInsteadOfClicking) {
    HudScene hud;
    hud.router.setCursor({true, false});
    // This point is on Pause, so with a free cursor it would click.
    hud.click({1250, 110});
    hud.mouseBy(30, -20);
    hud.frame();
    EXPECT_TRUE(hud.log->clicks.empty());
    // Mouse motion becomes look at 0.1 a pixel, with y turned over: 30 right and 20 up the screen
    // give (3, 2).
    EXPECT_EQ(hud.world.engine().input().look(), Vec2(3.0f, 2.0f)) << "up the screen looks up";
}

struct TouchCase {
    const char* name;
    Vec2 from;
    Vec2 to;
    Vec2 move;
    Vec2 look;
};

class TouchDrag : public ::testing::TestWithParam<TouchCase> {};

// The half of the screen where the finger goes down decides what the drag does. The walk is
// measured from that first point, as on a joystick, and must end when the finger is lifted.
TEST_P(TouchDrag, walksOnTheLeftHalfAndLooksOnTheRight) {
    HudScene hud;
    hud.finger(SDL_FINGERDOWN, 7, GetParam().from);
    hud.finger(SDL_FINGERMOTION, 7, GetParam().to);
    hud.frame();
    const engine::Input& input = hud.world.engine().input();
    EXPECT_NEAR(input.move().x, GetParam().move.x, 1e-4f);
    EXPECT_NEAR(input.move().y, GetParam().move.y, 1e-4f);
    EXPECT_NEAR(input.look().x, GetParam().look.x, 1e-4f);
    EXPECT_NEAR(input.look().y, GetParam().look.y, 1e-4f);
    hud.finger(SDL_FINGERUP, 7, GetParam().to);
    hud.frame();
    EXPECT_EQ(input.move(), Vec2(0.0f)) << "lifted, the joystick lets go";
}

// 40 px up gives 0.5, so the joystick reaches full speed at 80 px, and 200 px to the right is held
// to 1. The look row moves 100 px right and 50 px down; down is a negative look.
INSTANTIATE_TEST_SUITE_P(
    Halves, TouchDrag,
    ::testing::Values(TouchCase{"joystick half way up", {300, 500}, {300, 460}, {0, 0.5f}, {0, 0}},
                      TouchCase{"joystick past its reach", {300, 500}, {500, 500}, {1, 0}, {0, 0}},
                      TouchCase{"look right and down",
                                {900, 300},
                                {1000, 350},
                                {0, 0},
                                {100 * desktop::InputRouter::kLookPerTouchPixel,
                                 -50 * desktop::InputRouter::kLookPerTouchPixel}}),
    CaseName());

// Hint lies on the left half, where a drag would otherwise walk. The finger belongs to the button
// from its press on, so a small slide across it still ends in a click.
TEST(TouchPress, aFingerOnAButtonClicksItAndNeitherWalksNorLooks) {
    HudScene hud;
    hud.finger(SDL_FINGERDOWN, 3, {80, 670});
    hud.finger(SDL_FINGERMOTION, 3, {90, 660});
    hud.frame();
    hud.finger(SDL_FINGERUP, 3, {90, 660});
    EXPECT_EQ(hud.log->clicks, std::vector<std::string>{"Hint"});
    EXPECT_EQ(hud.world.engine().input().move(), Vec2(0.0f));
    EXPECT_EQ(hud.world.engine().input().look(), Vec2(0.0f));
}

} // namespace
