/*
 * Carries out the settings commands on two store files, one for progress and one for
 * configuration. A key decides its file through fileOf, open yields the store or null with the
 * reason already printed, and each command turns the result into an exit status. Commands that
 * write pass create as true, which is what makes a playing game turn them away, and finish in
 * save. Text from the command line is checked before a store is opened, so refused input leaves
 * the files alone.
 */
#include "app/SettingsTool.h"

#include "app/ExitStatus.h"
#include "app/StreamLog.h"
#include "app/StrictParse.h"
#include "engine/platform/PathCheck.h"
#include "engine/settings/OptionTable.h"
#include "engine/settings/Settings.h"
#include "engine/settings/StoreLock.h"

#include <algorithm>
#include <fmt/format.h>

namespace app {

namespace {

// The type word is one that readValue accepts, so a listed type can be given back to set.
struct TypedText {
    const char* type;
    std::string text;
};

// fmt's shortest form of a float reads back to the same float.
TypedText describe(const engine::Settings::Value& value) {
    // With int and float ruled out the variant must hold a string; std::get would throw on
    // anything else.
    if (const int* i = std::get_if<int>(&value)) return {"int", fmt::format("{}", *i)};
    if (const float* f = std::get_if<float>(&value)) return {"float", fmt::format("{}", *f)};
    return {"string", std::get<std::string>(value)};
}

// The cast matters where char is signed: bytes of UTF-8 text from 0x80 up would compare as
// negative and pass for control characters.
bool isControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

// A listing is one entry a line: control characters and the backslash
// print as C escapes, so that no text a value holds reads as another line.
std::string escaped(std::string_view text) {
    // A newline prints as \n, while a backslash followed by the letter n prints as \\n, so the two
    // stay apart. Byte 0x1b has no short form here and prints as \x1b.
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (isControl(c))
            out += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
        else
            out += c;
    }
    return out;
}

// What `text` reads as for `type` (int, float or string); none when it does not.
std::optional<engine::Settings::Value> readValue(std::string_view type, std::string_view text) {
    // A string takes any text, even none. An unknown type falls through to the end and gives
    // nothing, just as a malformed number does, so set refuses both in one place.
    if (type == "string") return std::string(text);
    if (type == "int") {
        if (auto number = StrictParse::toInt(text)) return *number;
    } else if (type == "float") {
        if (auto number = StrictParse::toFloat(text)) return *number;
    }
    return std::nullopt;
}

} // namespace

SettingsTool::SettingsTool(std::filesystem::path dataDir, std::filesystem::path configDir,
                           std::FILE* out, std::FILE* err)
    : file_(std::move(dataDir) / engine::Settings::kFileName),
      configFile_(std::move(configDir) / engine::Settings::kFileName), out_(out), err_(err) {
}

const std::filesystem::path& SettingsTool::fileOf(std::string_view key) const {
    return engine::OptionTable::isConfiguration(key) ? configFile_ : file_;
}

std::unique_ptr<engine::Settings> SettingsTool::open(bool create,
                                                     const std::filesystem::path& file) {
    // A store that cannot be resolved is opened, so that it says why.
    if (!create && engine::PathCheck::missing(file)) return std::make_unique<engine::Settings>();
    // A game's saves write what it holds: a change made under it would be undone.
    if (create && engine::StoreLock::held(file_)) {
        // The lock looked at is that of the progress store even when `file` is the configuration,
        // so a running game blocks changes to both.
        fmt::print(err_,
                   "sneakout: {}: a game is playing on this store; change it once the game has "
                   "ended (reading it works meanwhile)\n",
                   file_.string());
        return nullptr;
    }
    // The log has to be in place before the store is constructed, since reading the file is what
    // may report a failure. Callers therefore return on null without a message of their own.
    StreamLog log(err_);
    auto settings = std::make_unique<engine::Settings>(file);
    return settings->persistent() ? std::move(settings) : nullptr;
}

// The log that open attached ended with that call, so a failing write needs one again to reach the
// error stream.
int SettingsTool::save(engine::Settings& settings) {
    StreamLog log(err_);
    return settings.save() ? kExitOk : kExitFailed;
}

// Both stores are opened before anything is printed, so a failure in either gives no partial
// listing.
int SettingsTool::list() {
    auto settings = open(false, file_);
    auto configuration = open(false, configFile_);
    if (!settings || !configuration) return kExitFailed;
    // Each store adds only the keys it is responsible for. A configuration key lying in the
    // progress file is left out, as get would look for it in the other file.
    engine::Settings::Values all;
    for (const auto& [key, value] : settings->entries())
        if (!engine::OptionTable::isConfiguration(key)) all.emplace(key, value);
    for (const auto& [key, value] : configuration->entries())
        if (engine::OptionTable::isConfiguration(key)) all.emplace(key, value);
    for (const auto& [key, value] : all) {
        const TypedText shown = describe(value);
        fmt::print(out_, "{} {} {}\n", escaped(key), shown.type, escaped(shown.text));
    }
    return kExitOk;
}

int SettingsTool::get(std::string_view key) {
    auto settings = open(false, fileOf(key));
    if (!settings) return kExitFailed;
    auto it = settings->entries().find(key);
    if (it == settings->entries().end()) return kExitFailed;
    // Printed without the escapes that list applies, so a newline in a string value comes out as a
    // newline.
    fmt::print(out_, "{}\n", describe(it->second).text);
    return kExitOk;
}

int SettingsTool::set(std::string_view key, std::string_view type, std::string_view value) {
    // An empty key needs its own test, as any_of is false over no characters.
    if (key.empty() || std::ranges::any_of(key, isControl)) {
        fmt::print(err_,
                   "sneakout: settings set \"{}\": a key may not be empty or hold control "
                   "characters\n",
                   escaped(key));
        return kExitRefused;
    }
    auto parsed = readValue(type, value);
    if (!parsed) {
        fmt::print(err_, "sneakout: settings set {}: \"{}\" is not {} {}\n", key, escaped(value),
                   type == "int" ? "an" : "a", type);
        return kExitRefused;
    }
    auto settings = open(true, fileOf(key));
    if (!settings) return kExitFailed;
    // The setter follows the alternative that was parsed, so "5" given as a float is stored as a
    // float and not as an int.
    if (const int* i = std::get_if<int>(&*parsed))
        settings->setInt(key, *i);
    else if (const float* f = std::get_if<float>(&*parsed))
        settings->setFloat(key, *f);
    else
        settings->setString(key, std::get<std::string>(*parsed));
    return save(*settings);
}

int SettingsTool::reset() {
    auto settings = open(true, file_);
    if (!settings) return kExitFailed;
    settings->deleteAll();
    return save(*settings);
}

} // namespace app
