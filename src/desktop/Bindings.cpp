/*
 * Keeps the table of which keys, mouse buttons and controller buttons do what, and answers
 * lookups, labels and help from it. One table is in force for the whole program: it starts as a
 * copy of the defaults, useStored lays the stored triggers over it, rebind changes table and
 * settings together, and reset takes both back. Triggers fall into two groups, keyboard with mouse
 * and controller, and each group is stored, replaced and labelled apart from the other. find,
 * table and publish read the table as it is when they are called.
 */
#include "desktop/Bindings.h"

#include "engine/log/Log.h"
#include "engine/platform/ControlList.h"
#include "engine/settings/OptionTable.h"
#include "engine/settings/Settings.h"
#include "services/TouchInput.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>

namespace desktop {

namespace {

Trigger key(SDL_Scancode code) {
    return {Trigger::Device::Key, code};
}
// A device of its own, so that Alt with a key and the key alone can sit in different rows: Return
// skips, Alt+Return switches fullscreen.
Trigger altKey(SDL_Scancode code) {
    return {Trigger::Device::AltKey, code};
}
Trigger pad(SDL_GameControllerButton button) {
    return {Trigger::Device::Pad, button};
}
Trigger mouse(int button) {
    return {Trigger::Device::Mouse, button};
}

// The zeros fill the x and y that move uses, to reach the on-screen button's name after them.
Action hold(std::string_view button, std::string_view onScreen) {
    return {Action::Kind::Hold, button, 0.0f, 0.0f, onScreen};
}
// `buttons` is one string of object names with spaces between them, in the order they are to be
// tried.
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
const std::vector<Binding>& defaults() {
    // Built on the first call and constant from then on, so useStored and reset can copy it back
    // at any time. The last text of a row is its name, which is part of its settings key: after a
    // change of name, triggers stored under the old one are no longer found.
    static const std::vector<Binding> bindings{
        {move(0, 1),
         {key(SDL_SCANCODE_W), key(SDL_SCANCODE_UP), pad(SDL_CONTROLLER_BUTTON_DPAD_UP)},
         "walk ahead",
         "WalkAhead"},
        {move(0, -1),
         {key(SDL_SCANCODE_S), key(SDL_SCANCODE_DOWN), pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN)},
         "walk back",
         "WalkBack"},
        {move(-1, 0),
         {key(SDL_SCANCODE_A), key(SDL_SCANCODE_LEFT), pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT)},
         "step left",
         "StepLeft"},
        {move(1, 0),
         {key(SDL_SCANCODE_D), key(SDL_SCANCODE_RIGHT), pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)},
         "step right",
         "StepRight"},
        {hold(services::TouchInput::kInteract, "InteractButton"),
         {key(SDL_SCANCODE_E), pad(SDL_CONTROLLER_BUTTON_A)},
         "Interact: open, pick up, hide or leave the hiding place",
         "Interact"},
        {hold(services::TouchInput::kCrouch, "CrouchButton"),
         {key(SDL_SCANCODE_C), key(SDL_SCANCODE_LCTRL), key(SDL_SCANCODE_RCTRL),
          pad(SDL_CONTROLLER_BUTTON_B)},
         "Crouch and stand up; a push-up in the father's exercise",
         "Crouch"},
        {hold(services::TouchInput::kPick, "PickButton"),
         {key(SDL_SCANCODE_F), pad(SDL_CONTROLLER_BUTTON_LEFTSHOULDER)},
         "pick up the throwable under the crosshair",
         "Pick"},
        {hold(services::TouchInput::kThrow, "ThrowButton"),
         {key(SDL_SCANCODE_G), mouse(SDL_BUTTON_RIGHT), pad(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)},
         "throw what is in hand",
         "Throw"},
        {hold(services::TouchInput::kGun, "GunButton"),
         {key(SDL_SCANCODE_Q), pad(SDL_CONTROLLER_BUTTON_LEFTSTICK)},
         "take out the ball gun, or put it away",
         "Gun"},
        {hold(services::TouchInput::kShoot, "ShootButton"),
         {mouse(SDL_BUTTON_LEFT), pad(SDL_CONTROLLER_BUTTON_RIGHTSTICK)},
         "shoot a ball (cursor locked)",
         "Shoot"},
        {click("WashButton PushupButton TapToStart"),
         {key(SDL_SCANCODE_SPACE), pad(SDL_CONTROLLER_BUTTON_X)},
         "Wash the chore's dirt; count a push-up; start from the title",
         "Wash"},
        {click("ClothButton"), {key(SDL_SCANCODE_1)}, "take the cloth for the chore", "Cloth"},
        {click("BroomButton"), {key(SDL_SCANCODE_2)}, "take the broom for the chore", "Broom"},
        {click("HintButton"),
         {key(SDL_SCANCODE_H), pad(SDL_CONTROLLER_BUTTON_Y)},
         "Hint: mark where the next key is",
         "Hint"},
        {click("SPackButton"),
         {key(SDL_SCANCODE_P)},
         "pack the plants at the packing table",
         "Pack"},
        {click("OptionsBack Close Resume PauseButton No"),
         {key(SDL_SCANCODE_ESCAPE), pad(SDL_CONTROLLER_BUTTON_START)},
         "Pause; again to close the panel or resume; in the menu, stay in the game",
         "Pause"},
        {click("SettingsButton Close"),
         {key(SDL_SCANCODE_TAB)},
         "open and close the settings",
         "Settings"},
        {click("SkipButton Resume Restart Again MainMenu TapToStart"),
         {key(SDL_SCANCODE_RETURN), key(SDL_SCANCODE_KP_ENTER), pad(SDL_CONTROLLER_BUTTON_BACK)},
         "Skip the intro or the punishment; on a panel, resume, restart or go on; start from "
         "the title",
         "Skip"},
        {click("Home"),
         {key(SDL_SCANCODE_M)},
         "to the main menu, from the pause or game-over panel",
         "Home"},
        {windowAction(Action::Kind::Fullscreen),
         {key(SDL_SCANCODE_F11), altKey(SDL_SCANCODE_RETURN)},
         "fullscreen or back to the window",
         "Fullscreen"},
        {windowAction(Action::Kind::Screenshot),
         {key(SDL_SCANCODE_F12)},
         "screenshot into the data folder (the log names it)",
         "Screenshot"},
        {windowAction(Action::Kind::DebugView),
         {key(SDL_SCANCODE_F3)},
         "the AI debug view: the mother's senses and path, zones, the navigation mesh",
         "DebugView"},
        {windowAction(Action::Kind::Inspector),
         {key(SDL_SCANCODE_F4)},
         "with --dev-tools, the live inspector: scenes, components and their fields, settings, "
         "time scale",
         "Inspector"},
    };
    return bindings;
}

// Names for the player to read. They are not what is stored: storedText writes SDL's own strings,
// so these may be reworded without harm to saved bindings.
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
    // For display only. The stored form keeps SDL's name, which storedTrigger can look up again.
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
        // SDL counts the left, middle and right buttons as 1, 2 and 3; a side button shows its
        // number, as in "mouse button 4".
        return trigger.code == SDL_BUTTON_LEFT     ? "left mouse button"
               : trigger.code == SDL_BUTTON_RIGHT  ? "right mouse button"
               : trigger.code == SDL_BUTTON_MIDDLE ? "middle mouse button"
                                                   : fmt::format("mouse button {}", trigger.code);
    case Trigger::Device::Pad:
        return padName(trigger.code);
    }
    // Reached only by a device value outside the enumeration.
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
        // Only the long names are cut, "left bumper" to "LB"; the rest are the same as in the full
        // table.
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

// The table in force: the defaults with the player's rebindings over them.
std::vector<Binding>& bindings() {
    // Copied from the defaults on first use, then handed out by reference, so an assignment to
    // bindings() replaces the table for all callers. Spans from all and pointers from find lead
    // into this vector and are not to be kept across useStored or reset.
    static std::vector<Binding> inForce = defaults();
    return inForce;
}

bool onPad(const Trigger& trigger) {
    return trigger.device == Trigger::Device::Pad;
}

// Two keys for each action, the prefix followed by "Wash.keys" or "Wash.pad". Mouse buttons belong
// to "keys".
std::string storedKey(const Binding& binding, bool pad) {
    return fmt::format("{}{}.{}", engine::OptionTable::kBindingPrefix, binding.name,
                       pad ? "pad" : "keys");
}

// One trigger as stored: "key E", "alt Return", "mouse 3", "pad a".
std::string storedText(Trigger trigger) {
    switch (trigger.device) {
    case Trigger::Device::Key:
        return fmt::format("key {}", SDL_GetScancodeName(static_cast<SDL_Scancode>(trigger.code)));
    case Trigger::Device::AltKey:
        return fmt::format("alt {}", SDL_GetScancodeName(static_cast<SDL_Scancode>(trigger.code)));
    case Trigger::Device::Mouse:
        return fmt::format("mouse {}", trigger.code);
    case Trigger::Device::Pad:
        return fmt::format("pad {}", SDL_GameControllerGetStringForButton(
                                         static_cast<SDL_GameControllerButton>(trigger.code)));
    }
    return {};
}

// The reverse of storedText. The cut is at the first space because names hold spaces too: "key
// Left Shift" gives "key" and "Left Shift". Text that does not read as a trigger gives nullopt,
// and overlay then leaves it out.
std::optional<Trigger> storedTrigger(std::string_view text) {
    const auto space = text.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string kind(text.substr(0, space));
    // A string of its own, since SDL needs a terminated one and `text` may be a piece from the
    // middle of a longer list.
    const std::string name(text.substr(space + 1));
    if (kind == "key" || kind == "alt") {
        const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
        // SDL's answer for a name it does not know.
        if (code == SDL_SCANCODE_UNKNOWN) return std::nullopt;
        return Trigger{kind == "key" ? Trigger::Device::Key : Trigger::Device::AltKey, code};
    }
    // One digit from 1 to 9: "mouse 3" reads, "mouse 0" and "mouse 10" do not.
    if (kind == "mouse" && name.size() == 1 && name[0] >= '1' && name[0] <= '9')
        return Trigger{Trigger::Device::Mouse, name[0] - '0'};
    if (kind == "pad") {
        const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
        if (button == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
        return Trigger{Trigger::Device::Pad, button};
    }
    return std::nullopt;
}

// Triggers are stored apart by "; ", which no key's name holds before another.
constexpr std::string_view kSeparator = "; ";

// Writes the whole list of one group, in the order of the row. If no trigger is left, an empty
// list is written and the key is not deleted: without the key, useStored would bring the default
// back.
void store(engine::Settings& settings, const Binding& binding, bool pad) {
    std::vector<std::string> texts;
    for (const Trigger& trigger : binding.triggers)
        if (onPad(trigger) == pad) texts.push_back(storedText(trigger));
    settings.setString(storedKey(binding, pad), fmt::format("{}", fmt::join(texts, kSeparator)));
}

// The device's triggers of `binding` replaced by those `text` lists.
void overlay(Binding& binding, bool pad, std::string_view text) {
    // The group is emptied first, so the stored list replaces the defaults instead of adding to
    // them. The other group is not touched.
    std::erase_if(binding.triggers, [pad](const Trigger& t) { return onPad(t) == pad; });
    while (!text.empty()) {
        const auto end = text.find(kSeparator);
        const std::string_view one = text.substr(0, end);
        // The group is tested as well, so "pad a" in a list of keys is refused. A bad entry costs
        // only itself: it is logged and the reading goes on with the next.
        if (const auto trigger = storedTrigger(one); trigger && onPad(*trigger) == pad)
            binding.triggers.push_back(*trigger);
        else
            engine::Log::warning("controls: {} does not read as a {} for {}; left out", one,
                                 pad ? "controller button" : "key", binding.name);
        // The 2 is the length of kSeparator and must change with it. In "key E; mouse 3" the
        // separator is at 5, so the rest starts at 7; after the last entry the text becomes empty
        // and the loop ends.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 2);
    }
}

std::string joinedLabels(const Binding& binding, bool pad) {
    std::vector<std::string> names;
    for (const Trigger& trigger : binding.triggers)
        if (onPad(trigger) == pad) names.push_back(shortName(trigger));
    // The dash tells the reader of the list that nothing is bound on this device.
    return names.empty() ? "-" : fmt::format("{}", fmt::join(names, ", "));
}

} // namespace

// A view of the table itself and not a copy, so it shows a later rebind.
std::span<const Binding> Bindings::all() {
    return bindings();
}

// Begins again from the defaults, so a second call does not pile up on the first and changes that
// were not stored are dropped. A group without a stored key keeps its default: with only
// "Wash.keys" stored, the controller's button for it stays.
void Bindings::useStored(const engine::Settings& settings) {
    bindings() = defaults();
    for (Binding& binding : bindings())
        for (const bool pad : {false, true})
            if (settings.hasKey(storedKey(binding, pad)))
                overlay(binding, pad, settings.getString(storedKey(binding, pad)));
}

// Gives the trigger to one action and takes it from the others, saving each row it changes. The
// action's former triggers of the same group go, those of the other group stay. From the defaults,
// binding E to "Wash" leaves Interact with controller A alone, replaces Space, keeps controller X
// and returns "Interact". The result is empty if no other action had the trigger; if several had
// it, all lose it and the last is named.
std::string Bindings::rebind(engine::Settings& settings, std::string_view name, Trigger trigger) {
    std::string left;
    const bool pad = onPad(trigger);
    for (Binding& binding : bindings()) {
        if (binding.name == name ||
            std::ranges::find(binding.triggers, trigger) == binding.triggers.end())
            continue;
        std::erase(binding.triggers, trigger);
        // Only the trigger's own group is saved, as the other did not change.
        store(settings, binding, pad);
        left = std::string(binding.name);
    }
    for (Binding& binding : bindings()) {
        if (binding.name != name) continue;
        // Emptied before the push, which also keeps the trigger from standing twice when the
        // action already had it.
        std::erase_if(binding.triggers, [pad](const Trigger& t) { return onPad(t) == pad; });
        binding.triggers.push_back(trigger);
        store(settings, binding, pad);
    }
    return left;
}

// Deletes the stored keys as well as restoring the table; otherwise the next useStored would bring
// the old bindings back.
void Bindings::reset(engine::Settings& settings) {
    for (const Binding& binding : defaults())
        for (const bool pad : {false, true})
            settings.deleteKey(storedKey(binding, pad));
    bindings() = defaults();
}

void Bindings::publish(engine::ControlList& list) {
    // Emptied first, so the list can be published again after each change.
    list.rows.clear();
    for (const Binding& binding : bindings())
        if (binding.action.kind == Action::Kind::Hold ||
            binding.action.kind == Action::Kind::Click || binding.action.kind == Action::Kind::Move)
            list.rows.push_back({std::string(binding.name), joinedLabels(binding, false),
                                 joinedLabels(binding, true)});
}

const Binding* Bindings::find(Trigger trigger) {
    // The first row that holds the trigger wins, so the order of the table matters if two rows
    // share one.
    const auto bound = [&](Trigger wanted) -> const Binding* {
        const auto& rows = bindings();
        const auto row = std::ranges::find_if(rows, [&](const Binding& b) {
            return std::ranges::find(b.triggers, wanted) != b.triggers.end();
        });
        return row == rows.end() ? nullptr : &*row;
    };
    if (trigger.device != Trigger::Device::AltKey) return bound(trigger);
    // The chord is tried first, then the key without Alt. With the defaults Alt+Return finds
    // fullscreen and not the skip row, while Alt+W, which no row holds, still walks ahead. Null
    // means that nothing is bound.
    const Binding* chord = bound(trigger);
    return chord ? chord : bound({Trigger::Device::Key, trigger.code});
}

// One row for each binding, with full names and the window's actions included. A group with no
// trigger is left blank here, where publish puts a dash.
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

// The label for one button's face, so only the first trigger of the device's group is given:
// Crouch reads "C" with the keyboard and "B" with a controller. Mouse buttons count with the
// keyboard, so Shoot reads "Left click". Touch, or a group with nothing bound, gives an empty
// label.
std::string Bindings::keyLabel(const Binding& binding, InputDevice device) {
    if (device == InputDevice::Touch) return {};
    const bool controller = device == InputDevice::Controller;
    const auto onDevice = std::ranges::find_if(binding.triggers, [&](const Trigger& trigger) {
        return (trigger.device == Trigger::Device::Pad) == controller;
    });
    return onDevice == binding.triggers.end() ? std::string() : shortName(*onDevice);
}

std::string Bindings::help() {
    // The heading has the same widths as the rows below, so the columns line up. They are least
    // widths: a longer list of keys is not cut but pushes the rest of its line to the right.
    std::string text = fmt::format("Controls:\n  {:<32} {:<22} {}\n", "keyboard and mouse",
                                   "game controller", "what it does");
    for (const ControlRow& row : table())
        text += fmt::format("  {:<32} {:<22} {}\n", row.keys, row.pad, row.does);
    return text;
}

} // namespace desktop
