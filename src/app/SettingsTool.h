#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Settings;
}

namespace app {

// Reads and edits the settings store of a data folder from the command line,
// and the configuration store beside it for the player's options and
// rebound controls. A store that cannot be read is reported by the store on
// `err` and fails every command with status 1, leaving the file as it is.
class SettingsTool {
public:
    SettingsTool(std::filesystem::path dataDir, std::filesystem::path configDir, std::FILE* out,
                 std::FILE* err);

    // "KEY TYPE VALUE" lines in key order.
    int list();
    // The bare value; status 1 and nothing printed when the key is absent.
    int get(std::string_view key);
    // `type` is int, float or string; a value that does not read as one is
    // refused with status 2 and nothing is written.
    int set(std::string_view key, std::string_view type, std::string_view value);
    // Deletes every key of the progress; the configuration stays.
    int reset();

private:
    // The store, or null once its failure is reported. A store that does not
    // exist yet is created only when `create` is set, which a game playing on
    // the store refuses.
    std::unique_ptr<engine::Settings> open(bool create, const std::filesystem::path& file);
    int save(engine::Settings& settings);
    // The store file that keeps `key`.
    const std::filesystem::path& fileOf(std::string_view key) const;

    std::filesystem::path file_;
    std::filesystem::path configFile_;
    std::FILE* out_;
    std::FILE* err_;
};

} // namespace app
