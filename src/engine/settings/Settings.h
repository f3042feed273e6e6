#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The persistent key-value store: 32-bit integers, floats and strings.
// Reads and writes go to memory at once; save() commits every change in one
// transaction, so a killed process keeps everything an earlier save() made.
class Settings {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // How long a save waits for another instance of the game to let go of the store.
    static constexpr std::chrono::milliseconds kBusyTimeout{1000};

    // Memory only: nothing is read or written (tests, damaged stores).
    Settings();
    // Opens or creates the store file `file`. A store that cannot be opened
    // or read is reported with its path and left untouched; the game then
    // runs on defaults and saves nothing.
    explicit Settings(std::filesystem::path file,
                      std::chrono::milliseconds busyTimeout = kBusyTimeout);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // $XDG_DATA_HOME/sneakout, else ~/.local/share/sneakout: the game's progress.
    static std::filesystem::path defaultFolder();
    // $XDG_CONFIG_HOME/sneakout, else ~/.config/sneakout: the player's configuration.
    static std::filesystem::path defaultConfigFolder();
    static constexpr const char* kFileName = "settings.db";

    bool hasKey(std::string_view key) const;
    // The stored value, or `fallback` when the key is absent or of another type.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, const std::string& fallback = {}) const;
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string value);
    void deleteKey(std::string_view key);
    void deleteAll();
    const Values& entries() const { return values_; }

    // Commits every change since the last save; false when the store is not
    // writable or stays locked, in which case the changes wait for the next save.
    // A save without changes touches nothing.
    bool save();
    // What no save has committed yet: the keys set or deleted since the last
    // save that went through, and whether every key was deleted before them.
    const std::set<std::string, std::less<>>& unsavedKeys() const { return changed_; }
    bool unsavedDeleteAll() const { return cleared_; }
    const std::filesystem::path& file() const { return file_; }
    bool persistent() const { return database_ != nullptr; }

    // From now on the keys of the player's configuration (OptionTable) are
    // read and written in `configuration`, which must outlive this store. An
    // option it holds out of range or of another type reads as absent, with
    // one warning, and stays stored as it is until it is set again; one it
    // lacks is taken over from this store, where earlier versions kept it.
    void keepConfigurationIn(Settings& configuration);
    Settings* configuration() const { return configuration_; }

private:
    struct Database;

    void set(std::string_view key, Value value);
    // The value as it reads, in whichever store keeps the key.
    const Value* find(std::string_view key) const;
    // This store's own, unchecked.
    const Value* ownValue(std::string_view key) const;
    Settings& storeOf(std::string_view key);
    const Settings& storeOf(std::string_view key) const;
    void refuseUnreadableOptions();
    void open(std::chrono::milliseconds busyTimeout);

    std::filesystem::path file_;
    std::unique_ptr<Database> database_;
    Values values_;
    // Keys set or deleted since the last save; `cleared_` when everything was
    // deleted first.
    std::set<std::string, std::less<>> changed_;
    bool cleared_ = false;
    Settings* configuration_ = nullptr;
    // Options stored out of range or of another type: they read as absent.
    std::set<std::string, std::less<>> unreadable_;
};

} // namespace engine
