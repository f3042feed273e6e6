#pragma once

#include "app/ComponentPath.h"
#include "engine/math/Math.h"
#include "engine/refusal/Refusal.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One line of an input script, or one repeat of a repeated line.
struct ScriptCommand {
    enum class Kind { Call, Press, Release, Move, Look, Quit };

    Kind kind = Kind::Quit;
    // Unscaled seconds since its section began.
    double at = 0.0;
    // Index into the script's sections.
    std::size_t section = 0;
    int line = 0;
    std::string button;
    engine::Vec2 axes{0.0f};
    std::optional<ComponentPath> target;
    std::string operation;
    // The argument's text; its kind is the operation's, known only at run time.
    std::optional<std::string> argument;
};

// The lines after an `after SCENE`: their times count from that scene's start.
struct ScriptSection {
    // Empty for the first section, which counts from the run's start.
    std::string scene;
    int line = 0;
};

// A scripted player: timed presses, moves, looks, calls and quit, one a line.
//
//   at SECONDS call PATH#Component.Operation [ARG]
//   at SECONDS press BUTTON | release BUTTON
//   at SECONDS move X Y | look DX DY
//   at SECONDS quit
//   at SECONDS every STEP times N COMMAND   N times, STEP seconds apart
//   after SCENE
//
// Times are unscaled seconds from the run's start, and after an `after SCENE`
// line from the first frame of the next start of SCENE that comes after the
// previous section began; when a scene starts depends on play, so only this
// lets a script follow a whole loop through the scenes. A section's commands
// wait for its scene, and no command runs before those of an earlier
// section; a section whose scene never starts never runs. Any scene name
// reads here; the headless runner refuses one its build does not list.
//
// A word starting with '#' comments out the rest of its line; a word in
// double quotes may hold spaces and '#' and runs to the next double quote.
// Commands are kept in order of time within their section, lines of one time
// in file order; repeats count as lines of their own times.
class InputScript {
public:
    // A repeat is written out in full: the bounds keep a typo from filling
    // the memory, per line and in all (a few hundred bytes a command, so
    // tens of megabytes at most).
    static constexpr int kMaxRepeats = 10000;
    static constexpr std::size_t kMaxCommands = 100000;
    // Far beyond any script written by hand or recorded from a run.
    static constexpr std::size_t kMaxBytes = 1024 * 1024;

    // None or "<file>:<line>: <reason>" for the first bad line; `file` "-" reads
    // standard input, named "stdin" in the reasons. Only a regular file (or
    // standard input) of at most kMaxBytes is read.
    engine::Refusal load(const std::filesystem::path& file);
    // Same for text already read; `name` starts the error lines.
    engine::Refusal parse(std::string_view text, std::string name);

    const std::string& name() const { return name_; }
    const std::vector<ScriptCommand>& commands() const { return commands_; }
    // The first section counts from the run's start; one more per `after`.
    const std::vector<ScriptSection>& sections() const { return sections_; }

private:
    // None or why the line is refused.
    engine::Refusal readLine(std::vector<std::string> words, int line);

    std::string name_;
    std::vector<ScriptCommand> commands_;
    std::vector<ScriptSection> sections_;
};

} // namespace app
