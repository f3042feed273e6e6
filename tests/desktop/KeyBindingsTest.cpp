/*
 * Drives the input router with keys, controller and mouse, and checks what reaches the engine's
 * input, the HUD's buttons, the window and the player. Held buttons, movement and looking are read
 * after HudScene::frame(), which lets the router work before the world's frame; clicks and window
 * actions are read straight after the event. The cursor rule and the bindings table are tested on
 * their own, without a HUD.
 */
#include "HudScene.h"
#include "desktop/Bindings.h"
#include "desktop/CursorState.h"
#include "engine/math/Euler.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Input.h"
#include "kit/PlayerController.h"
#include "services/TouchInput.h"
#include "support/CaseName.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using engine::Vec2;

namespace {

struct HoldCase {
    const char* name;
    SDL_Scancode key;
    const char* button;
};

class KeyHold : public ::testing::TestWithParam<HoldCase> {};

// The press is looked for after the first frame and the hold after a second one, with no new event
// between them, so the button has to stay down by itself until the key is released.
TEST_P(KeyHold, holdsTheEngineButtonAsAScriptsPressDoes) {
    HudScene hud;
    hud.key(GetParam().key, true);
    hud.frame();
    // A reference, so the checks further down read the state left by the later frames.
    const engine::Input& input = hud.world.engine().input();
    EXPECT_TRUE(input.pressedThisFrame(GetParam().button));
    hud.frame();
    EXPECT_TRUE(input.held(GetParam().button));
    hud.key(GetParam().key, false);
    hud.frame();
    EXPECT_FALSE(input.held(GetParam().button));
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyHold,
                         ::testing::Values(HoldCase{"e interacts", SDL_SCANCODE_E, "Interact"},
                                           HoldCase{"c crouches", SDL_SCANCODE_C, "Crouch"},
                                           HoldCase{"left ctrl crouches", SDL_SCANCODE_LCTRL,
                                                    "Crouch"}),
                         CaseName());

// Two inputs hold Crouch at once. Releasing C must not end the hold while the controller's B is
// still down, so a release cannot simply clear the button.
TEST(KeyHold, aButtonHeldByTwoInputsIsLetGoByTheLast) {
    HudScene hud;
    hud.key(SDL_SCANCODE_C, true);
    hud.padButton(SDL_CONTROLLER_BUTTON_B, true);
    hud.key(SDL_SCANCODE_C, false);
    hud.frame();
    EXPECT_TRUE(hud.world.engine().input().held("Crouch"));
    hud.padButton(SDL_CONTROLLER_BUTTON_B, false);
    hud.frame();
    EXPECT_FALSE(hud.world.engine().input().held("Crouch"));
}

TEST(KeyHold, losingFocusLetsGoOfEverythingHeld) {
    HudScene hud;
    hud.key(SDL_SCANCODE_E, true);
    hud.key(SDL_SCANCODE_W, true);
    hud.frame();
    // No key-up is sent for E or W, so releaseAll alone has to end both the button's hold and the
    // walking.
    hud.router.releaseAll();
    hud.frame();
    EXPECT_FALSE(hud.world.engine().input().held("Interact"));
    EXPECT_EQ(hud.world.engine().input().move(), Vec2(0.0f));
}

struct MoveCase {
    const char* name;
    std::vector<SDL_Scancode> keys;
    Vec2 move;
};

class KeyMove : public ::testing::TestWithParam<MoveCase> {};

// Keys add up as directions and the sum is held to length 1. W with the up arrow adds to (0, 2)
// and gives (0, 1); W with D adds to (1, 1) and gives about 0.707 on both axes. W with S adds to
// zero, which has no direction to scale and must come out as plain zero.
TEST_P(KeyMove, walksAsTheKeysHeldAddUp) {
    HudScene hud;
    for (SDL_Scancode key : GetParam().keys)
        hud.key(key, true);
    // The keys are all down before this one frame, so the move is their sum and not that of the
    // last key.
    hud.frame();
    const Vec2 move = hud.world.engine().input().move();
    EXPECT_NEAR(move.x, GetParam().move.x, 1e-5f);
    EXPECT_NEAR(move.y, GetParam().move.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMove,
    ::testing::Values(MoveCase{"w ahead", {SDL_SCANCODE_W}, {0, 1}},
                      MoveCase{"down arrow back", {SDL_SCANCODE_DOWN}, {0, -1}},
                      MoveCase{"a left", {SDL_SCANCODE_A}, {-1, 0}},
                      MoveCase{"right arrow right", {SDL_SCANCODE_RIGHT}, {1, 0}},
                      MoveCase{
                          "w and up arrow no faster", {SDL_SCANCODE_W, SDL_SCANCODE_UP}, {0, 1}},
                      MoveCase{"w and d no faster diagonally",
                               {SDL_SCANCODE_W, SDL_SCANCODE_D},
                               {0.70710677f, 0.70710677f}},
                      MoveCase{"w and s stand still", {SDL_SCANCODE_W, SDL_SCANCODE_S}, {0, 0}}),
    CaseName());

// With no key touched, the router must leave a move set by code alone, even over several frames.
// Once D goes down the move is replaced, not added to: (1, 0) and not (1, 0.5).
TEST(KeyMove, aScriptsMoveStandsUntilAKeyChangesIt) {
    HudScene hud;
    hud.world.engine().input().setMove({0.0f, 0.5f});
    hud.frame();
    hud.frame();
    EXPECT_EQ(hud.world.engine().input().move(), Vec2(0.0f, 0.5f));
    hud.key(SDL_SCANCODE_D, true);
    hud.frame();
    EXPECT_EQ(hud.world.engine().input().move(), Vec2(1.0f, 0.0f));
}

// A stick held still sends no further events, so its look is a speed multiplied by the frame's
// time. At full tilt one frame of 1/60 s gives kLookPerStickSecond / 60. SDL counts stick down as
// positive, hence the negative value for looking up.
TEST(PadLook, theRightStickLooksAtARatePerSecond) {
    HudScene hud;
    hud.padAxis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    hud.padAxis(SDL_CONTROLLER_AXIS_RIGHTY, -32767);
    hud.frame();
    const Vec2 look = hud.world.engine().input().look();
    EXPECT_NEAR(look.x, desktop::InputRouter::kLookPerStickSecond / 60.0f, 1e-3f);
    EXPECT_NEAR(look.y, desktop::InputRouter::kLookPerStickSecond / 60.0f, 1e-3f)
        << "stick up looks up";
}

TEST(PadMove, theLeftStickWalksBeyondItsDeadZone) {
    HudScene hud;
    hud.padAxis(SDL_CONTROLLER_AXIS_LEFTY, -32767);
    hud.frame();
    EXPECT_NEAR(hud.world.engine().input().move().y, 1.0f, 1e-4f) << "stick up walks ahead";
    // About 9% of the stick's travel (3000 of 32767), which must count as rest. It also has to end
    // the walk of the frame before, not merely start none.
    hud.padAxis(SDL_CONTROLLER_AXIS_LEFTY, -3000);
    hud.frame();
    EXPECT_EQ(hud.world.engine().input().move(), Vec2(0.0f));
}

struct ClickKeyCase {
    const char* name;
    // Objects of the HUD hidden before the key.
    std::vector<const char*> hidden;
    SDL_Scancode key;
    std::vector<std::string> clicks;
};

class KeyClick : public ::testing::TestWithParam<ClickKeyCase> {};

// Buttons named as the scenes name theirs, so the shipped table reaches them.
TEST_P(KeyClick, clicksTheFirstShownButtonItNames) {
    // The click is checked with no frame run, so it has to happen while the key event is handled.
    HudScene hud;
    engine::Scene& scene = hud.world.scene();
    // The buttons are all shown at once, so the order in which a key's row names them decides
    // which one is clicked. Enter, for example, takes SkipButton first, then Resume once that is
    // hidden, then Restart.
    for (const char* name : {"PauseButton", "Resume", "Close", "SkipButton", "Restart"})
        hud.button(scene, name, *hud.canvas, {0, 0}, {0, 0}, {10, 10});
    // Close stays shown in these cases but cannot be clicked, so a key has to pass over it: no
    // case expects its name in the log.
    scene.find("Canvas/Close")->getComponent<engine::Button>()->interactable = false;
    for (const char* name : GetParam().hidden)
        scene.find(std::string("Canvas/") + name)->setActive(false);
    hud.tapKey(GetParam().key);
    EXPECT_EQ(hud.log->clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, KeyClick,
    ::testing::Values(
        ClickKeyCase{"escape resumes over the pause menu", {}, SDL_SCANCODE_ESCAPE, {"Resume"}},
        ClickKeyCase{"escape pauses in play", {"Resume"}, SDL_SCANCODE_ESCAPE, {"PauseButton"}},
        ClickKeyCase{
            "escape with nothing to press", {"Resume", "PauseButton"}, SDL_SCANCODE_ESCAPE, {}},
        ClickKeyCase{"enter skips", {}, SDL_SCANCODE_RETURN, {"SkipButton"}},
        ClickKeyCase{
            "enter resumes rather than restarts", {"SkipButton"}, SDL_SCANCODE_RETURN, {"Resume"}},
        ClickKeyCase{"enter restarts on the game over panel",
                     {"SkipButton", "Resume"},
                     SDL_SCANCODE_RETURN,
                     {"Restart"}},
        ClickKeyCase{"enter with nothing to press",
                     {"SkipButton", "Resume", "Restart"},
                     SDL_SCANCODE_RETURN,
                     {}}),
    CaseName());

// SkipButton is there because a plain Enter would click it; with Alt held the same key must go to
// the window alone. The three taps give their actions in order: Fullscreen for Alt+Enter,
// Fullscreen for F11, Screenshot for F12.
TEST(KeyWindow, altEnterTogglesFullscreenWithoutSkippingAndF11AndF12ReachTheWindow) {
    HudScene hud;
    hud.button(hud.world.scene(), "SkipButton", *hud.canvas, {0, 0}, {0, 0}, {10, 10});
    hud.tapKey(SDL_SCANCODE_RETURN, KMOD_LALT);
    hud.tapKey(SDL_SCANCODE_F11);
    hud.tapKey(SDL_SCANCODE_F12);
    EXPECT_TRUE(hud.log->clicks.empty());
    using Kind = desktop::Action::Kind;
    EXPECT_EQ(hud.windowActions,
              (std::vector<Kind>{Kind::Fullscreen, Kind::Fullscreen, Kind::Screenshot}));
}

TEST(KeyWindow, aKeysRepeatPressesNothingMore) {
    HudScene hud;
    hud.button(hud.world.scene(), "SkipButton", *hud.canvas, {0, 0}, {0, 0}, {10, 10});
    hud.key(SDL_SCANCODE_RETURN, true);
    // Built by hand because HudScene::key takes no repeat flag. SDL sends such key-downs while a
    // key stays held; this one must not add a second click to the one the first press made.
    SDL_Event repeat{};
    repeat.key.type = SDL_KEYDOWN;
    repeat.key.repeat = 1;
    repeat.key.keysym.scancode = SDL_SCANCODE_RETURN;
    hud.router.handle(repeat);
    EXPECT_EQ(hud.log->clicks, std::vector<std::string>{"SkipButton"});
}

struct LookCase {
    const char* name;
    float sensitivity;
    int pixels;
    float degrees;
};

class MouseLook : public ::testing::TestWithParam<LookCase> {};

// The stored Sensitivity reaches the player as his look sensitivity.
TEST_P(MouseLook, turnsThePlayerByPixelsScaledBySensitivity) {
    HudScene hud;
    auto& body = hud.world.scene().createObject("Player");
    auto& player = body.addComponent<kit::PlayerController>();
    player.lookSensitivity = GetParam().sensitivity;
    // Locked and hidden: mouse motion turns the player while the cursor is locked.
    hud.router.setCursor({true, false});
    hud.mouseBy(GetParam().pixels, 0);
    hud.frame();
    EXPECT_NEAR(engine::toEulerDegrees(body.rotation()).y, GetParam().degrees, 1e-3f);
}

// The turn is pixels times sensitivity times 0.002 degrees: 100 px at 50 gives 10, 100 px at 1
// gives 0.2, and 40 px to the left at 50 gives -4.
INSTANTIATE_TEST_SUITE_P(Sensitivities, MouseLook,
                         ::testing::Values(LookCase{"default 50", 50.0f, 100, 10.0f},
                                           LookCase{"slider top 100", 100.0f, 100, 20.0f},
                                           LookCase{"slider bottom 1", 1.0f, 100, 0.2f},
                                           LookCase{"to the left", 50.0f, -40, -4.0f}),
                         CaseName());

struct CursorCase {
    const char* name;
    services::TouchInput::CursorLock lock;
    bool shown;
    float timeScale;
    bool focused;
    desktop::CursorState cursor;
};

class CursorRule : public ::testing::TestWithParam<CursorCase> {};

// What the game asks for is only part of the answer: a time scale of 0 frees and shows the cursor
// although the game wants it locked and hidden, and lost focus frees it but leaves it hidden.
TEST_P(CursorRule, locksOnlyInRunningPlayWithFocus) {
    services::TouchInput touch;
    touch.setCursorLock(GetParam().lock);
    touch.setCursorVisible(GetParam().shown);
    const auto cursor = desktop::CursorState::of(touch, GetParam().timeScale, GetParam().focused);
    EXPECT_EQ(cursor.locked, GetParam().cursor.locked);
    EXPECT_EQ(cursor.visible, GetParam().cursor.visible);
}

using Lock = services::TouchInput::CursorLock;
INSTANTIATE_TEST_SUITE_P(
    States, CursorRule,
    ::testing::Values(
        CursorCase{"play", Lock::Locked, false, 1.0f, true, {true, false}},
        CursorCase{"a panel", Lock::Free, true, 1.0f, true, {false, true}},
        CursorCase{"paused behind the pause menu", Lock::Locked, false, 0.0f, true, {false, true}},
        CursorCase{"play without focus", Lock::Locked, false, 1.0f, false, {false, false}},
        CursorCase{"free and hidden", Lock::Free, false, 1.0f, true, {false, false}}),
    CaseName());

// A Hold row whose button is not in TouchInput::kButtons fails here, and so does a trigger found
// in two rows, since one press would then have two meanings.
TEST(BindingsTable, holdsOnlyButtonsTheGameReadsAndGivesEachTriggerOneRow) {
    const auto& buttons = services::TouchInput::kButtons;
    std::vector<desktop::Trigger> seen;
    for (const desktop::Binding& binding : desktop::Bindings::all()) {
        if (binding.action.kind == desktop::Action::Kind::Hold) {
            EXPECT_NE(std::ranges::find(buttons, binding.action.names), buttons.end())
                << binding.action.names;
        }
        for (const desktop::Trigger& trigger : binding.triggers) {
            EXPECT_EQ(std::ranges::find(seen, trigger), seen.end()) << binding.does;
            seen.push_back(trigger);
        }
    }
}

TEST(BindingsTable, theReadmesControlsTableIsTheOneTheGameHas) {
    // The path is taken from this source file's own, two folders up, so the README is read from
    // the source tree. If it cannot be opened the text is empty and the rows are reported as not
    // found.
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "../../README.md");
    const std::string readme{std::istreambuf_iterator<char>(in), {}};
    for (const desktop::ControlRow& row : desktop::Bindings::table()) {
        // The row must stand in the README exactly so, with one space on either side of the text
        // in its cells; padding a column to line it up breaks the match.
        const std::string line = "| " + row.keys + " | " + row.pad + " | " + row.does + " |";
        EXPECT_NE(readme.find(line), std::string::npos) << line;
    }
}

// A menu stepped with quick taps: each tap, however short, moves one frame.
TEST(KeyTaps, aTapShorterThanAFrameWalksForThatFrameOnly) {
    // Both key events come before the first frame, so the router has to remember the press until a
    // frame has used it and drop it for the next.
    HudScene hud;
    hud.tapKey(SDL_SCANCODE_S);
    hud.frame();
    EXPECT_EQ(hud.world.engine().input().move(), engine::Vec2(0.0f, -1.0f));
    hud.frame();
    EXPECT_EQ(hud.world.engine().input().move(), engine::Vec2(0.0f));
}

} // namespace
