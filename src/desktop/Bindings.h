#pragma once

#include <SDL.h>

namespace engine {
class Settings;
struct ControlList;
} // namespace engine
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// What a key, a mouse button or a controller button is held or pressed for.
struct Action {
    enum class Kind {
        // An engine button, held while any of its inputs is down (Crouch, Interact).
        Hold,
        // The first shown, interactable scene button of these names, clicked on press.
        Click,
        // Adds `x` (right) and `y` (ahead) to the move while held.
        Move,
        Fullscreen,
        Screenshot,
        // The AI debug view over the frame, on and off.
        DebugView,
        // The live inspector, shown and hidden.
        Inspector,
    };

    Kind kind;
    // Hold: the engine button; Click: button object names, space-separated, tried in order.
    std::string_view names;
    float x = 0.0f;
    float y = 0.0f;
    // Hold: the on-screen button that stands for the engine button, which
    // shows its key (a Click row's keys show on the button it clicks).
    std::string_view onScreen = {};
};

// The kind of device the player used last: its keys are the ones the HUD shows.
enum class InputDevice { KeyboardAndMouse, Controller, Touch };

// One key (with Alt held or not), mouse button or controller button.
struct Trigger {
    enum class Device { Key, AltKey, Mouse, Pad };

    Device device;
    int code;

    friend bool operator==(const Trigger&, const Trigger&) = default;
};

struct Binding {
    Action action;
    std::vector<Trigger> triggers;
    // What it does, for --help and the README's controls table.
    std::string_view does;
    // Its name in the player's configuration, where a rebinding is stored.
    std::string_view name;
};

// A row of the controls table: the keyboard and mouse, the controller, what it does.
struct ControlRow {
    std::string keys;
    std::string pad;
    std::string does;
};

// The game's controls: every key, mouse and controller button, in one table,
// with the player's rebindings over it.
class Bindings {
public:
    // The bindings in force: the table's, with the player's over them.
    static std::span<const Binding> all();
    // Puts the rebindings stored in `settings` over the table ("Bind.NAME.keys"
    // for the keyboard and mouse, "Bind.NAME.pad" for the controller, each a
    // list of triggers; a trigger that does not read is left out with a warning).
    static void useStored(const engine::Settings& settings);
    // Binds `trigger` alone, on its device, to the action named `name`, and
    // stores it; an action that had it lets it go, and its name is returned.
    static std::string rebind(engine::Settings& settings, std::string_view name, Trigger trigger);
    // Forgets every rebinding.
    static void reset(engine::Settings& settings);
    // The actions a player may rebind, with their keys in force.
    static void publish(engine::ControlList& list);
    // What `trigger` is bound to, or nothing. A key with Alt held reads its
    // Alt binding when it has one, else its plain one.
    static const Binding* find(Trigger trigger);
    // Every binding, then the pointer, the sticks and touch, as the help and the README list them.
    static std::vector<ControlRow> table();
    // The table as --help prints it, a line a row.
    static std::string help();
    // What a HUD button pressed by `binding` shows on `device`: the short
    // name of its first trigger there ("E", "Space", "Left click", "A",
    // "RB"), empty when it has none there, and always on touch.
    static std::string keyLabel(const Binding& binding, InputDevice device);
};

} // namespace desktop
