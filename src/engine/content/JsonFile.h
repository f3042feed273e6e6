#pragma once

#include "engine/refusal/Refusal.h"

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Reads the JSON files of the assets folder, keeping keys in file order.
class JsonFile {
public:
    using Json = nlohmann::ordered_json;

    // None with `document` filled, or one line that starts with the file's name:
    // "GamePlay.json: cannot open <path>" (or cannot read it: not a regular
    // file, larger than 16 MiB), "GamePlay.json:12:5: invalid JSON: <reason>" or
    // "GamePlay.json:3:80: nested deeper than 100 levels".
    static Refusal read(const std::filesystem::path& file, Json& document);
    // The same, but a file read before with the very same text is not parsed
    // again: checking every scene before a run, and the run, parse each once.
    static Refusal readKept(const std::filesystem::path& file,
                            std::shared_ptr<const Json>& document);
    // A value as it reads in a message: texts quoted in full, long lists and records cut short.
    static std::string shown(const Json& value);
    // A key as it reads in a message: unquoted, with control characters
    // escaped so that the message stays on one line.
    static std::string shownKey(const std::string& key);
};

} // namespace engine
