#pragma once

#include "app/ComponentPath.h"
#include "engine/math/Math.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One line of an input script.
struct ScriptCommand {
    enum class Kind { Call, Press, Release, Move, Look, Quit };

    Kind kind = Kind::Quit;
    // Unscaled seconds since the run began.
    double at = 0.0;
    int line = 0;
    std::string button;
    engine::Vec2 axes{0.0f};
    std::optional<ComponentPath> target;
    std::string operation;
    // The argument's text; its kind is the operation's, known only at run time.
    std::optional<std::string> argument;
};

// A scripted player: timed presses, moves, looks, calls and quit, one a line.
//
//   at SECONDS call PATH#Component.Operation [ARG]
//   at SECONDS press BUTTON | release BUTTON
//   at SECONDS move X Y | look DX DY
//   at SECONDS quit
//
// A word starting with '#' comments out the rest of its line; a word in
// double quotes may hold spaces and '#' and runs to the next double quote.
// Commands are kept in order of time, lines of one time in file order.
class InputScript {
public:
    // "" or "<file>:<line>: <reason>" for the first bad line.
    std::string load(const std::filesystem::path& file);
    // Same for text already read; `name` starts the error lines.
    std::string parse(std::string_view text, std::string name);

    const std::string& name() const { return name_; }
    const std::vector<ScriptCommand>& commands() const { return commands_; }

private:
    std::string name_;
    std::vector<ScriptCommand> commands_;
};

} // namespace app
