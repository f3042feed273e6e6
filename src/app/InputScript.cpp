#include "app/InputScript.h"

#include "app/StrictParse.h"
#include "engine/platform/TextFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>

namespace app {

namespace {

constexpr std::string_view kSpace = " \t\r";

// Splits a line into words; "" or why it cannot be split.
std::string splitWords(std::string_view line, std::vector<std::string>& words) {
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(kSpace, at);
        if (at == std::string_view::npos || line[at] == '#') return {};
        if (line[at] == '"') {
            const std::size_t close = line.find('"', at + 1);
            if (close == std::string_view::npos) return "unterminated quote";
            if (close + 1 < line.size() && kSpace.find(line[close + 1]) == std::string_view::npos)
                return "text right after a closing quote";
            words.emplace_back(line.substr(at + 1, close - at - 1));
            at = close + 1;
        } else {
            const std::size_t end = std::min(line.find_first_of(kSpace, at), line.size());
            words.emplace_back(line.substr(at, end - at));
            at = end;
        }
    }
}

std::string expectCount(const std::vector<std::string>& words, std::size_t count,
                        std::string_view usage) {
    if (words.size() == count) return {};
    return fmt::format("{} {}",
                       words.size() < count ? "missing arguments:" : "too many arguments:", usage);
}

std::string readAxes(const std::vector<std::string>& words, ScriptCommand& command) {
    for (std::size_t i = 0; i < 2; ++i) {
        auto value = StrictParse::toFloat(words[3 + i]);
        if (!value) return fmt::format("bad number \"{}\"", words[3 + i]);
        command.axes[static_cast<int>(i)] = *value;
    }
    return {};
}

std::string readCall(const std::vector<std::string>& words, ScriptCommand& command) {
    constexpr std::string_view usage = "call PATH#Component.Operation [ARG]";
    if (words.size() < 4) return fmt::format("missing arguments: {}", usage);
    if (words.size() > 5) return "call takes at most one argument";
    const std::string& target = words[3];
    const std::size_t hash = target.find('#');
    const std::size_t dot = target.find('.', hash == std::string::npos ? 0 : hash);
    auto path = ComponentPath::parse(target.substr(0, dot));
    if (hash == std::string::npos || dot == std::string::npos || !path || dot + 1 == target.size())
        return fmt::format("bad call target \"{}\": expected PATH#Component.Operation", target);
    command.target = std::move(path);
    command.operation = target.substr(dot + 1);
    if (words.size() == 5) command.argument = words[4];
    return {};
}

struct Repeat {
    double step = 0.0;
    int times = 1;
};

// Takes "every STEP times N" out of "at SECONDS every STEP times N COMMAND".
std::string readRepeat(std::vector<std::string>& words, double at, Repeat& repeat) {
    if (words.size() < 7) return "missing arguments: at SECONDS every STEP times N COMMAND";
    auto step = StrictParse::toDouble(words[3]);
    if (!step || *step <= 0.0) return fmt::format("bad step \"{}\"", words[3]);
    if (words[4] != "times")
        return fmt::format("expected \"times N\" after the step, got \"{}\"", words[4]);
    auto times = StrictParse::toInt(words[5]);
    if (!times || *times < 1 || *times > InputScript::kMaxRepeats)
        return fmt::format("bad count \"{}\": expected 1 to {}", words[5],
                           InputScript::kMaxRepeats);
    if (!std::isfinite(at + *step * (*times - 1))) return "the last repeat's time is out of range";
    repeat = {*step, *times};
    words.erase(words.begin() + 2, words.begin() + 6);
    return {};
}

std::string readCommand(std::vector<std::string>& words, ScriptCommand& command, Repeat& repeat) {
    if (words[0] != "at")
        return fmt::format("expected \"at SECONDS COMMAND\", got \"{}\"", words[0]);
    if (words.size() < 3) return "missing arguments: at SECONDS COMMAND";
    auto at = StrictParse::toDouble(words[1]);
    if (!at || *at < 0.0) return fmt::format("bad time \"{}\"", words[1]);
    command.at = *at;
    if (words[2] == "every")
        if (std::string reason = readRepeat(words, *at, repeat); !reason.empty()) return reason;
    const std::string& verb = words[2];
    using Kind = ScriptCommand::Kind;
    if (verb == "call") {
        command.kind = Kind::Call;
        return readCall(words, command);
    }
    if (verb == "press" || verb == "release") {
        command.kind = verb == "press" ? Kind::Press : Kind::Release;
        std::string reason = expectCount(words, 4, verb + " BUTTON");
        if (reason.empty()) command.button = words[3];
        return reason;
    }
    if (verb == "move" || verb == "look") {
        command.kind = verb == "move" ? Kind::Move : Kind::Look;
        std::string reason = expectCount(words, 5, verb == "move" ? "move X Y" : "look DX DY");
        return reason.empty() ? readAxes(words, command) : reason;
    }
    if (verb == "quit") {
        command.kind = Kind::Quit;
        return expectCount(words, 3, "quit");
    }
    return fmt::format("unknown command \"{}\"", verb);
}

} // namespace

std::string InputScript::load(const std::filesystem::path& file) {
    std::string text;
    if (file == "-") {
        constexpr std::string_view kStdin = "stdin";
        std::string reason = engine::TextFile::read(stdin, kStdin, kMaxBytes, text).reason();
        return reason.empty() ? parse(text, std::string(kStdin)) : reason;
    }
    std::string reason = engine::TextFile::read(file, kMaxBytes, text).reason();
    return reason.empty() ? parse(text, file.string()) : reason;
}

std::string InputScript::parse(std::string_view text, std::string name) {
    name_ = std::move(name);
    commands_.clear();
    sections_ = {ScriptSection{}};
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        std::vector<std::string> words;
        std::string reason = splitWords(line, words);
        if (reason.empty() && words.empty()) continue;
        if (reason.empty()) reason = readLine(std::move(words), lineNumber);
        if (!reason.empty()) {
            // A refused script plays nothing, not the lines before the bad one.
            commands_.clear();
            sections_ = {ScriptSection{}};
            return fmt::format("{}:{}: {}", name_, lineNumber, reason);
        }
    }
    std::stable_sort(commands_.begin(), commands_.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) {
                         return a.section != b.section ? a.section < b.section : a.at < b.at;
                     });
    return {};
}

std::string InputScript::readLine(std::vector<std::string> words, int line) {
    if (words[0] == "after") {
        std::string reason = expectCount(words, 2, "after SCENE");
        if (reason.empty()) sections_.push_back({words[1], line});
        return reason;
    }
    ScriptCommand command;
    command.line = line;
    command.section = sections_.size() - 1;
    Repeat repeat;
    if (std::string reason = readCommand(words, command, repeat); !reason.empty()) return reason;
    if (commands_.size() + static_cast<std::size_t>(repeat.times) > kMaxCommands)
        return fmt::format("more than {} commands in all, repeats included", kMaxCommands);
    const double first = command.at;
    for (int i = 0; i < repeat.times; ++i) {
        command.at = first + repeat.step * i;
        commands_.push_back(command);
    }
    return {};
}

} // namespace app
