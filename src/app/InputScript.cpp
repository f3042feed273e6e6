/*
 * Reads an input script line by line into one list of commands, sorted by section and time. parse
 * splits a line into words and hands them to readLine, which either opens a section or has
 * readCommand fill one command and then stores a copy per repeat. A step that fails returns a
 * Refusal; parse puts the script's name and the line number before it and stops there. Commands
 * refer to their section by index.
 */
#include "app/InputScript.h"

#include "app/StrictParse.h"
#include "engine/platform/TextFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>

namespace app {

namespace {

using engine::Refusal;

// The '\r' counts as space, so lines ending in CRLF split like the others.
constexpr std::string_view kSpace = " \t\r";

// Splits a line into words, or refuses it with why it cannot be split.
Refusal splitWords(std::string_view line, std::vector<std::string>& words) {
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(kSpace, at);
        // A '#' starts a comment only where a word would begin, so "Doors/Door3#Door" stays one
        // word.
        if (at == std::string_view::npos || line[at] == '#') return Refusal::none();
        if (line[at] == '"') {
            const std::size_t close = line.find('"', at + 1);
            if (close == std::string_view::npos) return Refusal("unterminated quote");
            if (close + 1 < line.size() && kSpace.find(line[close + 1]) == std::string_view::npos)
                return Refusal("text right after a closing quote");
            // The quotes are dropped; a quoted word may be empty or hold spaces and '#', but not a
            // quote.
            words.emplace_back(line.substr(at + 1, close - at - 1));
            at = close + 1;
        } else {
            const std::size_t end = std::min(line.find_first_of(kSpace, at), line.size());
            words.emplace_back(line.substr(at, end - at));
            at = end;
        }
    }
}

Refusal expectCount(const std::vector<std::string>& words, std::size_t count,
                    std::string_view usage) {
    if (words.size() == count) return Refusal::none();
    return Refusal(fmt::format(
        "{} {}", words.size() < count ? "missing arguments:" : "too many arguments:", usage));
}

Refusal readAxes(const std::vector<std::string>& words, ScriptCommand& command) {
    for (std::size_t i = 0; i < 2; ++i) {
        // readCommand has already checked for five words, so words[3] and words[4] exist.
        auto value = StrictParse::toFloat(words[3 + i]);
        if (!value) return Refusal(fmt::format("bad number \"{}\"", words[3 + i]));
        command.axes[static_cast<int>(i)] = *value;
    }
    return Refusal::none();
}

Refusal readCall(const std::vector<std::string>& words, ScriptCommand& command) {
    constexpr std::string_view usage = "call PATH#Component.Operation [ARG]";
    if (words.size() < 4) return Refusal(fmt::format("missing arguments: {}", usage));
    if (words.size() > 5) return Refusal("call takes at most one argument");
    const std::string& target = words[3];
    const std::size_t hash = target.find('#');
    // The dot is sought from the '#' on, so the path may hold dots: "A.b#Door.Open" gives the path
    // "A.b", the type "Door" and the operation "Open".
    const std::size_t dot = target.find('.', hash == std::string::npos ? 0 : hash);
    // With no dot the whole target is parsed and may pass, so the test below checks the dot too.
    auto path = ComponentPath::parse(target.substr(0, dot));
    if (hash == std::string::npos || dot == std::string::npos || !path || dot + 1 == target.size())
        return Refusal(
            fmt::format("bad call target \"{}\": expected PATH#Component.Operation", target));
    command.target = std::move(path);
    command.operation = target.substr(dot + 1);
    if (words.size() == 5) command.argument = words[4];
    return Refusal::none();
}

struct Repeat {
    double step = 0.0;
    int times = 1;
};

// Takes "every STEP times N" out of "at SECONDS every STEP times N COMMAND".
Refusal readRepeat(std::vector<std::string>& words, double at, Repeat& repeat) {
    // The seventh word is the command's verb, so one is left at words[2] after the erase below.
    if (words.size() < 7)
        return Refusal("missing arguments: at SECONDS every STEP times N COMMAND");
    auto step = StrictParse::toDouble(words[3]);
    if (!step || *step <= 0.0) return Refusal(fmt::format("bad step \"{}\"", words[3]));
    if (words[4] != "times")
        return Refusal(fmt::format("expected \"times N\" after the step, got \"{}\"", words[4]));
    auto times = StrictParse::toInt(words[5]);
    if (!times || *times < 1 || *times > InputScript::kMaxRepeats)
        return Refusal(
            fmt::format("bad count \"{}\": expected 1 to {}", words[5], InputScript::kMaxRepeats));
    // A finite step times a count can still overflow to infinity, so the last and largest time is
    // checked here, before any copy is made.
    if (!std::isfinite(at + *step * (*times - 1)))
        return Refusal("the last repeat's time is out of range");
    repeat = {*step, *times};
    // Drops the four words from "every" to N: "at 1 every 0.5 times 3 quit" becomes "at 1 quit",
    // and the word positions below hold for both forms.
    words.erase(words.begin() + 2, words.begin() + 6);
    return Refusal::none();
}

Refusal readCommand(std::vector<std::string>& words, ScriptCommand& command, Repeat& repeat) {
    if (words[0] != "at")
        return Refusal(fmt::format("expected \"at SECONDS COMMAND\", got \"{}\"", words[0]));
    if (words.size() < 3) return Refusal("missing arguments: at SECONDS COMMAND");
    auto at = StrictParse::toDouble(words[1]);
    if (!at || *at < 0.0) return Refusal(fmt::format("bad time \"{}\"", words[1]));
    command.at = *at;
    if (words[2] == "every")
        if (Refusal refusal = readRepeat(words, *at, repeat)) return refusal;
    // Bound only after readRepeat, whose erase shifts the verb into words[2].
    const std::string& verb = words[2];
    using Kind = ScriptCommand::Kind;
    if (verb == "call") {
        command.kind = Kind::Call;
        return readCall(words, command);
    }
    if (verb == "press" || verb == "release") {
        command.kind = verb == "press" ? Kind::Press : Kind::Release;
        Refusal refusal = expectCount(words, 4, verb + " BUTTON");
        if (!refusal) command.button = words[3];
        return refusal;
    }
    if (verb == "move" || verb == "look") {
        command.kind = verb == "move" ? Kind::Move : Kind::Look;
        Refusal refusal = expectCount(words, 5, verb == "move" ? "move X Y" : "look DX DY");
        return refusal ? refusal : readAxes(words, command);
    }
    if (verb == "quit") {
        command.kind = Kind::Quit;
        return expectCount(words, 3, "quit");
    }
    return Refusal(fmt::format("unknown command \"{}\"", verb));
}

} // namespace

Refusal InputScript::load(const std::filesystem::path& file) {
    std::string text;
    if (file == "-") {
        constexpr std::string_view kStdin = "stdin";
        Refusal refusal = engine::TextFile::read(stdin, kStdin, kMaxBytes, text);
        return refusal ? refusal : parse(text, std::string(kStdin));
    }
    Refusal refusal = engine::TextFile::read(file, kMaxBytes, text);
    return refusal ? refusal : parse(text, file.string());
}

Refusal InputScript::parse(std::string_view text, std::string name) {
    name_ = std::move(name);
    commands_.clear();
    // Section 0 takes the commands before the first "after" line, and readLine's size() - 1 relies
    // on it being there.
    sections_ = {ScriptSection{}};
    int lineNumber = 0;
    std::size_t start = 0;
    // Empty text, or text ending in a newline, gives one last empty line, which is skipped; after
    // a last line without a newline, start is size() + 1 and the loop ends.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        std::vector<std::string> words;
        Refusal refusal = splitWords(line, words);
        if (!refusal && words.empty()) continue;
        if (!refusal) refusal = readLine(std::move(words), lineNumber);
        if (refusal) {
            // A refused script plays nothing, not the lines before the bad one.
            commands_.clear();
            sections_ = {ScriptSection{}};
            return Refusal(fmt::format("{}:{}: {}", name_, lineNumber, refusal.reason()));
        }
    }
    // Repeats are stored together and may overlap later lines, hence the sort. It is stable, so
    // commands of one section and time keep their order in the file.
    std::stable_sort(commands_.begin(), commands_.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) {
                         return a.section != b.section ? a.section < b.section : a.at < b.at;
                     });
    return Refusal::none();
}

Refusal InputScript::readLine(std::vector<std::string> words, int line) {
    if (words[0] == "after") {
        Refusal refusal = expectCount(words, 2, "after SCENE");
        if (!refusal) sections_.push_back({words[1], line});
        return refusal;
    }
    ScriptCommand command;
    command.line = line;
    command.section = sections_.size() - 1;
    Repeat repeat;
    if (Refusal refusal = readCommand(words, command, repeat)) return refusal;
    // Checked before the copies are pushed, so the list never grows past the limit.
    if (commands_.size() + static_cast<std::size_t>(repeat.times) > kMaxCommands)
        return Refusal(fmt::format("more than {} commands in all, repeats included", kMaxCommands));
    const double first = command.at;
    for (int i = 0; i < repeat.times; ++i) {
        // Multiplying from the first time keeps rounding errors from adding up over many repeats:
        // 1 with a step of 0.5 and three times gives 1, 1.5 and 2.
        command.at = first + repeat.step * i;
        commands_.push_back(command);
    }
    return Refusal::none();
}

} // namespace app
