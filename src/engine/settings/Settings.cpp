/*
 * Keeps settings in an in-memory map and tracks what differs from the store file, so that save()
 * can write just the differences. Setters and deletes touch the map and the change records; the
 * getters read the map alone. A null database_ means memory-only operation, either by choice or
 * because opening failed.
 */
#include "engine/settings/Settings.h"

#include "engine/log/Log.h"
#include "engine/settings/Database.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace engine {

namespace {

// An unset or empty HOME falls back to the user database; if that has no entry either, the path is
// empty and defaultFolder() becomes relative.
std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = ::getpwuid(::getuid())) return user->pw_dir;
    return {};
}

} // namespace

Settings::Settings() = default;

Settings::Settings(std::filesystem::path file, std::chrono::milliseconds busyTimeout)
    : file_(std::move(file)) {
    open(busyTimeout);
}

// Defined here, where Database is a complete type, as the unique_ptr's deleter requires.
Settings::~Settings() = default;

void Settings::open(std::chrono::milliseconds busyTimeout) {
    auto database = std::make_unique<Database>();
    const Refusal error = database->open(file_, busyTimeout, values_);
    if (!error) {
        database_ = std::move(database);
        return;
    }
    // Reading may have failed partway, so rows already loaded are dropped to keep the defaults
    // consistent.
    values_.clear();
    Log::error("{}: cannot use the settings store ({}); playing on defaults, the file is left as "
               "it is",
               file_.string(), error.reason());
}

std::filesystem::path Settings::defaultFolder() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && std::filesystem::path(dataHome).is_absolute())
        return std::filesystem::path(dataHome) / "sneakout";
    return homeFolder() / ".local" / "share" / "sneakout";
}

bool Settings::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// No conversion between types: a key stored as the float 2.0 gives the fallback here.
int Settings::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<int>(it->second)
               ? std::get<int>(it->second)
               : fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<float>(it->second)
               ? std::get<float>(it->second)
               : fallback;
}

std::string Settings::getString(std::string_view key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<std::string>(it->second)
               ? std::get<std::string>(it->second)
               : fallback;
}

void Settings::setInt(std::string_view key, int value) {
    set(key, value);
}

void Settings::setFloat(std::string_view key, float value) {
    set(key, value);
}

void Settings::setString(std::string_view key, std::string value) {
    set(key, std::move(value));
}

void Settings::set(std::string_view key, Value value) {
    auto entry = values_.insert_or_assign(std::string(key), std::move(value)).first;
    changed_.insert(entry->first);
}

void Settings::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    // Recorded before the erase, which destroys the key `it` refers to. A changed key missing from
    // values_ is what tells commit() to delete its row.
    changed_.insert(it->first);
    values_.erase(it);
}

void Settings::deleteAll() {
    values_.clear();
    // The full delete covers earlier changes; keys set afterwards are recorded anew and written
    // after it.
    changed_.clear();
    cleared_ = true;
}

bool Settings::save() {
    if (!database_) return false;
    if (!cleared_ && changed_.empty()) return true;
    if (Refusal error = database_->commit(cleared_, changed_, values_)) {
        Log::error("{}: settings not saved ({}); the changes are kept for the next save",
                   file_.string(), error.reason());
        return false;
    }
    // Reached after a successful commit; on failure both records stay, so the next save retries
    // the same changes.
    changed_.clear();
    cleared_ = false;
    return true;
}

} // namespace engine
