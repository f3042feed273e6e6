#include "engine/content/JsonFile.h"

#include "engine/platform/TextFile.h"

#include <algorithm>
#include <fmt/format.h>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

namespace {

// The parser names the byte it stopped at (1 for the first); editors want
// a line and a column.
std::string position(std::string_view text, std::size_t byte) {
    const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    const std::string_view before = text.substr(0, end);
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    const std::size_t lastBreak = before.rfind('\n');
    const std::size_t lineStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
    return fmt::format("{}:{}", line, end - lineStart + 1);
}

// "[json.exception.parse_error.101] parse error at ...: <reason>" -> "<reason>"
std::string reasonOf(const nlohmann::json::parse_error& error) {
    const std::string what = error.what();
    const std::size_t colon = what.find(": ");
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// Where the first list or object opens past `deepest` levels, counted from
// 1 as the parser counts bytes, or 0 when none does.
std::size_t tooDeep(std::string_view text, int deepest) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) return i + 1;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return 0;
}

// Four hundred times the house's scene file; beyond that it is no scene.
constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;

Refusal parse(const std::string& name, const std::string& text, JsonFile::Json& document) {
    // The parser and the values it builds go a call deeper a level: a file
    // nested deeper than any scene needs would run out of stack before it is
    // refused. The deepest shipped file is eight levels.
    constexpr int kMaxDepth = 100;
    if (const std::size_t byte = tooDeep(text, kMaxDepth))
        return Refusal(fmt::format("{}:{}: nested deeper than {} levels", name,
                                   position(text, byte), kMaxDepth));
    try {
        document = JsonFile::Json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        return Refusal(
            fmt::format("{}:{}: invalid JSON: {}", name, position(text, e.byte), reasonOf(e)));
    } catch (const nlohmann::json::out_of_range& e) {
        // A number beyond a double, such as 1e400: the parser gives no position.
        const std::string what = e.what();
        return Refusal(fmt::format("{}: invalid JSON: {}", name, what.substr(what.find("] ") + 2)));
    }
    return Refusal::none();
}

Refusal readText(const std::filesystem::path& file, std::string& text) {
    if (Refusal refusal = TextFile::read(file, kMaxBytes, text))
        return Refusal(fmt::format("{}: {}", file.filename().string(), refusal.reason()));
    return Refusal::none();
}

struct Kept {
    std::filesystem::path file;
    std::string text;
    std::shared_ptr<const JsonFile::Json> document;
};

} // namespace

Refusal JsonFile::read(const std::filesystem::path& file, Json& document) {
    std::string text;
    if (Refusal refusal = readText(file, text)) return refusal;
    return parse(file.filename().string(), text, document);
}

Refusal JsonFile::readKept(const std::filesystem::path& file,
                           std::shared_ptr<const Json>& document) {
    // More than the build's scenes, fewer than a test run's files.
    constexpr std::size_t kMostKept = 16;
    // Never taken apart: at the process's end that would cost a sixth of a parse.
    static std::vector<Kept>& kept = *new std::vector<Kept>;
    std::string text;
    if (Refusal refusal = readText(file, text)) return refusal;
    const auto found = std::ranges::find(kept, file, &Kept::file);
    if (found != kept.end() && found->text == text) {
        document = found->document;
        return Refusal::none();
    }
    auto parsed = std::make_shared<Json>();
    if (Refusal refusal = parse(file.filename().string(), text, *parsed)) return refusal;
    // An edited file's old document goes.
    if (found != kept.end())
        kept.erase(found);
    else if (kept.size() == kMostKept)
        kept.erase(kept.begin());
    kept.push_back({file, std::move(text), parsed});
    document = std::move(parsed);
    return Refusal::none();
}

std::string JsonFile::shown(const Json& value) {
    constexpr std::size_t kLongest = 40;
    std::string text = value.dump();
    if (!value.is_string() && text.size() > kLongest) text = text.substr(0, kLongest - 3) + "...";
    return text;
}

std::string JsonFile::shownKey(const std::string& key) {
    const std::string quoted = Json(key).dump();
    return quoted.substr(1, quoted.size() - 2);
}

} // namespace engine
