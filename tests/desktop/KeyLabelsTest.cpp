/*
 * Checks that buttons show the key that presses them on the device used last, and that those keys
 * do press them. Most tests build buttons on the HUD under names the bindings know, send input and
 * run a frame, since the router writes the labels in its work before a frame. The last group loads
 * the shipped title instead and sends raw SDL events to a router of its own.
 */
#include "HudScene.h"
#include "desktop/Bindings.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"
#include "support/CaseName.h"
#include "support/ShippedGame.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The HUD's buttons named as the scenes name theirs, and the last device the
// player touched: a key, a controller's button, a finger.
struct DeviceCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; they get the HUD to
    // act on as their argument.
    void (*touch)(HudScene&);
    // What InteractButton, HintButton and ClothButton show.
    std::vector<std::string> keys;
};

class KeyLabel : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(KeyLabel, eachButtonShowsTheKeyThatPressesItOnTheDeviceUsedLast) {
    HudScene hud;
    engine::Scene& scene = hud.world.scene();
    std::vector<engine::Button*> buttons;
    // The labels are compared in this order, so a case's keys must be listed in it too.
    for (const char* name : {"InteractButton", "HintButton", "ClothButton"})
        buttons.push_back(&hud.button(scene, name, *hud.canvas, {0, 0}, {0, 0}, {10, 10}));
    // Nothing in reach: the Use button takes no click, yet shows what Interact is.
    buttons[0]->interactable = false;
    GetParam().touch(hud);
    hud.frame();
    std::vector<std::string> shown;
    for (const engine::Button* button : buttons)
        shown.push_back(button->keyLabel);
    EXPECT_EQ(shown, GetParam().keys);
}

// The last device wins: the key case presses a controller's button first and still expects
// keyboard labels. A stick counts as used at 30000 but not at 2000, about 6% of its travel, or a
// worn stick would keep switching the labels. ClothButton is blank on a controller, and touch
// blanks them all.
INSTANTIATE_TEST_SUITE_P(
    Devices, KeyLabel,
    ::testing::Values(
        DeviceCase{"on a desktop before any input", [](HudScene&) {}, {"E", "H", "1"}},
        DeviceCase{"after a key",
                   [](HudScene& hud) {
                       hud.padButton(SDL_CONTROLLER_BUTTON_A, true);
                       hud.tapKey(SDL_SCANCODE_W);
                   },
                   {"E", "H", "1"}},
        DeviceCase{"after a controller's button",
                   [](HudScene& hud) { hud.padButton(SDL_CONTROLLER_BUTTON_A, true); },
                   {"A", "Y", ""}},
        DeviceCase{"after a controller's stick",
                   [](HudScene& hud) { hud.padAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000); },
                   {"A", "Y", ""}},
        DeviceCase{"while a stick rests off its centre",
                   [](HudScene& hud) { hud.padAxis(SDL_CONTROLLER_AXIS_LEFTX, 2000); },
                   {"E", "H", "1"}},
        DeviceCase{"after a touch",
                   [](HudScene& hud) {
                       hud.finger(SDL_FINGERDOWN, 1, {900, 400});
                       hud.finger(SDL_FINGERUP, 1, {900, 400});
                   },
                   {"", "", ""}}),
    CaseName());

// A key pressing the first shown of several buttons shows on that one alone.
TEST(KeyLabel, goesToTheButtonThePressWouldClickNow) {
    // Escape reaches both buttons, Resume first. While Resume is shown PauseButton stays blank;
    // once Resume is hidden, the next frame moves "Esc" over.
    HudScene hud;
    engine::Scene& scene = hud.world.scene();
    auto& resume = hud.button(scene, "Resume", *hud.canvas, {0, 0}, {0, 0}, {10, 10});
    auto& pause = hud.button(scene, "PauseButton", *hud.canvas, {0, 0}, {0, 0}, {10, 10});
    hud.frame();
    EXPECT_EQ(resume.keyLabel, "Esc") << "Escape's row comes before Enter's";
    EXPECT_EQ(pause.keyLabel, "");
    resume.object().setActive(false);
    hud.frame();
    EXPECT_EQ(pause.keyLabel, "Esc");
}

TEST(KeyLabel, aCaptionThatNamesTheKeyTakesItInsteadOfTheButtonsFace) {
    HudScene hud;
    engine::Scene& scene = hud.world.scene();
    auto& start = hud.button(scene, "TapToStart", *hud.canvas, {0, 0}, {0, 0}, {10, 10});
    auto& caption = scene.createObject("Label", &start.object()).addComponent<engine::Text>();
    caption.text = "Tap to start";
    // The {key} mark is replaced by the key's label. With a finger there is no key to name, so the
    // caption falls back to its plain text.
    caption.keyText = "Click or press {key} to start";
    hud.frame();
    EXPECT_EQ(caption.shown(), "Click or press Space to start");
    EXPECT_EQ(start.keyLabel, "");
    hud.finger(SDL_FINGERDOWN, 1, {900, 400});
    hud.frame();
    EXPECT_EQ(caption.shown(), "Tap to start");
}

struct FrontEndKey {
    const char* name;
    const char* button;
    SDL_Scancode key;
};

class FrontEndKeys : public ::testing::TestWithParam<FrontEndKey> {};

TEST_P(FrontEndKeys, pressTheMenusAndTheTitlesButtons) {
    HudScene hud;
    hud.button(hud.world.scene(), GetParam().button, *hud.canvas, {0, 0}, {0, 0}, {10, 10});
    hud.tapKey(GetParam().key);
    EXPECT_EQ(hud.log->clicks, std::vector<std::string>{GetParam().button});
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FrontEndKeys,
    ::testing::Values(FrontEndKey{"escape closes the leave dialog", "No", SDL_SCANCODE_ESCAPE},
                      FrontEndKey{"space starts from the title", "TapToStart", SDL_SCANCODE_SPACE},
                      FrontEndKey{"enter starts from the title", "TapToStart",
                                  SDL_SCANCODE_RETURN}),
    CaseName());

} // namespace

namespace {

// The shipped title, under a mouse or a finger of the window.
class ShippedTitle : public ::testing::Test {
protected:
    // Finger events carry positions as fractions of the window, so the router needs the frame's
    // size to turn them into pixels.
    void SetUp() override { router.setFrame({1280.0f, 720.0f}); }
    // Sends one press and release at a point given in pixels, then runs the frames. The finger's
    // point is divided by the frame's size: (1200, 300) becomes about (0.94, 0.42). The same event
    // is reused for the release, with its type changed and, for the mouse, its state too.
    void press(Uint32 down, Uint32 up, engine::Vec2 at) {
        SDL_Event event{};
        if (down == SDL_FINGERDOWN) {
            event.tfinger = {down, 0, 0, 1, at.x / 1280.0f, at.y / 720.0f, 0, 0, 1, 0};
            router.handle(event);
            event.tfinger.type = up;
        } else {
            event.button = {down,
                            0,
                            0,
                            0,
                            SDL_BUTTON_LEFT,
                            SDL_PRESSED,
                            1,
                            0,
                            static_cast<Sint32>(at.x),
                            static_cast<Sint32>(at.y)};
            router.handle(event);
            event.button.type = up;
            event.button.state = SDL_RELEASED;
        }
        router.handle(event);
        router.beforeFrame(1.0f / 60.0f);
        world.frames(2);
    }
    // The title counts as left once its camera's object is no longer active, whether through
    // itself or a parent.
    bool started() { return !shipped.find("TitleCamera").activeInHierarchy(); }

    // Declared first because the other two are built from it, and members are built in this order.
    TestWorld world;
    ShippedGame shipped{world};
    desktop::InputRouter router{world.engine(), nullptr};
};

TEST_F(ShippedTitle, aClickAnywhereStartsIt) {
    // Without this check a title that was never up would pass as started.
    ASSERT_FALSE(started());
    press(SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, {80.0f, 400.0f});
    EXPECT_TRUE(started());
}

TEST_F(ShippedTitle, aTapAnywhereStartsIt) {
    press(SDL_FINGERDOWN, SDL_FINGERUP, {1200.0f, 300.0f});
    EXPECT_TRUE(started());
}

TEST_F(ShippedTitle, readsClickOrPressSpaceOnADesktopAndTapToStartOnTouch) {
    router.beforeFrame(1.0f / 60.0f);
    auto* label = shipped.find("TitleCamera/TapToStart/Label").getComponent<engine::Text>();
    EXPECT_EQ(label->shown(), "Click or press Space to start");
    SDL_Event event{};
    // A finger going down is enough to change the caption; no release is sent.
    event.tfinger = {SDL_FINGERDOWN, 0, 0, 1, 0.5f, 0.9f, 0, 0, 1, 0};
    router.handle(event);
    router.beforeFrame(1.0f / 60.0f);
    EXPECT_EQ(label->shown(), "Tap to start");
}

} // namespace
