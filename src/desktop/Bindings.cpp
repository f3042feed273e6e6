#include "desktop/Bindings.h"

#include "services/TouchInput.h"

#include <algorithm>
#include <fmt/format.h>

namespace desktop {

namespace {

Trigger key(SDL_Scancode code) {
    return {Trigger::Device::Key, code};
}
Trigger altKey(SDL_Scancode code) {
    return {Trigger::Device::AltKey, code};
}
Trigger pad(SDL_GameControllerButton button) {
    return {Trigger::Device::Pad, button};
}
Trigger mouse(int button) {
    return {Trigger::Device::Mouse, button};
}

Action hold(std::string_view button, std::string_view onScreen) {
    return {Action::Kind::Hold, button, 0.0f, 0.0f, onScreen};
}
Action click(std::string_view buttons) {
    return {Action::Kind::Click, buttons};
}
Action windowAction(Action::Kind kind) {
    return {kind, {}};
}
Action move(float x, float y) {
    return {Action::Kind::Move, {}, x, y};
}

// A row is an action, what presses it and what it does. Click rows name the
// scenes' buttons by object name; the first one shown takes the press, so one
// key serves whichever panel is up.
const std::vector<Binding>& bindings() {
    static const std::vector<Binding> bindings{
        {move(0, 1),
         {key(SDL_SCANCODE_W), key(SDL_SCANCODE_UP), pad(SDL_CONTROLLER_BUTTON_DPAD_UP)},
         "walk ahead"},
        {move(0, -1),
         {key(SDL_SCANCODE_S), key(SDL_SCANCODE_DOWN), pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN)},
         "walk back"},
        {move(-1, 0),
         {key(SDL_SCANCODE_A), key(SDL_SCANCODE_LEFT), pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT)},
         "step left"},
        {move(1, 0),
         {key(SDL_SCANCODE_D), key(SDL_SCANCODE_RIGHT), pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)},
         "step right"},
        {hold(services::TouchInput::kInteract, "InteractButton"),
         {key(SDL_SCANCODE_E), pad(SDL_CONTROLLER_BUTTON_A)},
         "Interact: open, pick up, hide or leave the hiding place"},
        {hold(services::TouchInput::kCrouch, "CrouchButton"),
         {key(SDL_SCANCODE_C), key(SDL_SCANCODE_LCTRL), key(SDL_SCANCODE_RCTRL),
          pad(SDL_CONTROLLER_BUTTON_B)},
         "Crouch and stand up; a push-up in the father's exercise"},
        {hold(services::TouchInput::kPick, "PickButton"),
         {key(SDL_SCANCODE_F), pad(SDL_CONTROLLER_BUTTON_LEFTSHOULDER)},
         "pick up the throwable under the crosshair"},
        {hold(services::TouchInput::kThrow, "ThrowButton"),
         {key(SDL_SCANCODE_G), mouse(SDL_BUTTON_RIGHT), pad(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)},
         "throw what is in hand"},
        {hold(services::TouchInput::kGun, "GunButton"),
         {key(SDL_SCANCODE_Q), pad(SDL_CONTROLLER_BUTTON_LEFTSTICK)},
         "take out the ball gun, or put it away"},
        {hold(services::TouchInput::kShoot, "ShootButton"),
         {mouse(SDL_BUTTON_LEFT), pad(SDL_CONTROLLER_BUTTON_RIGHTSTICK)},
         "shoot a ball (cursor locked)"},
        {click("WashButton PushupButton TapToStart"),
         {key(SDL_SCANCODE_SPACE), pad(SDL_CONTROLLER_BUTTON_X)},
         "Wash the chore's dirt; count a push-up; start from the title"},
        {click("ClothButton"), {key(SDL_SCANCODE_1)}, "take the cloth for the chore"},
        {click("BroomButton"), {key(SDL_SCANCODE_2)}, "take the broom for the chore"},
        {click("HintButton"),
         {key(SDL_SCANCODE_H), pad(SDL_CONTROLLER_BUTTON_Y)},
         "Hint: mark where the next key is"},
        {click("SPackButton"), {key(SDL_SCANCODE_P)}, "pack the plants at the packing table"},
        {click("OptionsBack Close Resume PauseButton No"),
         {key(SDL_SCANCODE_ESCAPE), pad(SDL_CONTROLLER_BUTTON_START)},
         "Pause; again to close the panel or resume; in the menu, stay in the game"},
        {click("SettingsButton Close"), {key(SDL_SCANCODE_TAB)}, "open and close the settings"},
        {click("SkipButton Resume Restart Again MainMenu TapToStart"),
         {key(SDL_SCANCODE_RETURN), key(SDL_SCANCODE_KP_ENTER), pad(SDL_CONTROLLER_BUTTON_BACK)},
         "Skip the intro or the punishment; on a panel, resume, restart or go on; start from "
         "the title"},
        {click("Home"),
         {key(SDL_SCANCODE_M)},
         "to the main menu, from the pause or game-over panel"},
        {windowAction(Action::Kind::Fullscreen),
         {key(SDL_SCANCODE_F11), altKey(SDL_SCANCODE_RETURN)},
         "fullscreen or back to the window"},
        {windowAction(Action::Kind::Screenshot),
         {key(SDL_SCANCODE_F12)},
         "screenshot into the data folder (the log names it)"},
        {windowAction(Action::Kind::DebugView),
         {key(SDL_SCANCODE_F3)},
         "the AI debug view: the mother's senses and path, zones, the navigation mesh"},
        {windowAction(Action::Kind::Inspector),
         {key(SDL_SCANCODE_F4)},
         "with --dev-tools, the live inspector: scenes, components and their fields, settings, "
         "time scale"},
    };
    return bindings;
}

std::string padName(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return "A";
    case SDL_CONTROLLER_BUTTON_B:
        return "B";
    case SDL_CONTROLLER_BUTTON_X:
        return "X";
    case SDL_CONTROLLER_BUTTON_Y:
        return "Y";
    case SDL_CONTROLLER_BUTTON_BACK:
        return "Back";
    case SDL_CONTROLLER_BUTTON_START:
        return "Start";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return "left bumper";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return "right bumper";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return "left stick press";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return "right stick press";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return "D-pad up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return "D-pad down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return "D-pad left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return "D-pad right";
    default:
        return SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    }
}

// SDL's name but for the key most keyboards print as Enter.
std::string keyName(int code) {
    return code == SDL_SCANCODE_RETURN ? "Enter"
                                       : SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
}

std::string nameOf(Trigger trigger) {
    switch (trigger.device) {
    case Trigger::Device::Key:
        return keyName(trigger.code);
    case Trigger::Device::AltKey:
        return "Alt+" + keyName(trigger.code);
    case Trigger::Device::Mouse:
        return trigger.code == SDL_BUTTON_LEFT     ? "left mouse button"
               : trigger.code == SDL_BUTTON_RIGHT  ? "right mouse button"
               : trigger.code == SDL_BUTTON_MIDDLE ? "middle mouse button"
                                                   : fmt::format("mouse button {}", trigger.code);
    case Trigger::Device::Pad:
        return padName(trigger.code);
    }
    return {};
}

// A trigger's name as a button's face has room for.
std::string shortName(Trigger trigger) {
    switch (trigger.device) {
    case Trigger::Device::Key:
    case Trigger::Device::AltKey:
        return trigger.code == SDL_SCANCODE_ESCAPE ? "Esc" : nameOf(trigger);
    case Trigger::Device::Mouse:
        return trigger.code == SDL_BUTTON_LEFT    ? "Left click"
               : trigger.code == SDL_BUTTON_RIGHT ? "Right click"
                                                  : nameOf(trigger);
    case Trigger::Device::Pad:
        switch (trigger.code) {
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "LB";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "RB";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return "LS";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return "RS";
        default:
            return padName(trigger.code);
        }
    }
    return {};
}

// The sticks, the pointer and touch, which no single trigger stands for.
const std::vector<ControlRow> kAnalogRows{
    {"mouse (cursor locked)", "right stick", "look, as fast as the Sensitivity setting says"},
    {"", "left stick", "walk"},
    {"left mouse button (cursor free)", "", "click HUD buttons, drag sliders"},
    {"touch: a button or slider", "", "press it, drag it"},
    {"touch: drag on the left half", "", "walk, as a joystick"},
    {"touch: drag on the right half", "", "look"},
};

} // namespace

std::span<const Binding> Bindings::all() {
    return bindings();
}

const Binding* Bindings::find(Trigger trigger) {
    const auto bound = [&](Trigger wanted) -> const Binding* {
        const auto& rows = bindings();
        const auto row = std::ranges::find_if(rows, [&](const Binding& b) {
            return std::ranges::find(b.triggers, wanted) != b.triggers.end();
        });
        return row == rows.end() ? nullptr : &*row;
    };
    if (trigger.device != Trigger::Device::AltKey) return bound(trigger);
    const Binding* chord = bound(trigger);
    return chord ? chord : bound({Trigger::Device::Key, trigger.code});
}

std::vector<ControlRow> Bindings::table() {
    std::vector<ControlRow> rows;
    for (const Binding& binding : bindings()) {
        std::vector<std::string> keys;
        std::vector<std::string> pads;
        for (const Trigger& trigger : binding.triggers)
            (trigger.device == Trigger::Device::Pad ? pads : keys).push_back(nameOf(trigger));
        rows.push_back({fmt::format("{}", fmt::join(keys, ", ")),
                        fmt::format("{}", fmt::join(pads, ", ")), std::string(binding.does)});
    }
    rows.insert(rows.end(), kAnalogRows.begin(), kAnalogRows.end());
    return rows;
}

std::string Bindings::keyLabel(const Binding& binding, InputDevice device) {
    if (device == InputDevice::Touch) return {};
    const bool controller = device == InputDevice::Controller;
    const auto onDevice = std::ranges::find_if(binding.triggers, [&](const Trigger& trigger) {
        return (trigger.device == Trigger::Device::Pad) == controller;
    });
    return onDevice == binding.triggers.end() ? std::string() : shortName(*onDevice);
}

std::string Bindings::help() {
    std::string text = fmt::format("Controls:\n  {:<32} {:<22} {}\n", "keyboard and mouse",
                                   "game controller", "what it does");
    for (const ControlRow& row : table())
        text += fmt::format("  {:<32} {:<22} {}\n", row.keys, row.pad, row.does);
    return text;
}

} // namespace desktop
