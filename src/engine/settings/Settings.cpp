/*
 * Keeps key-value settings in memory and moves them to and from a store file. Opening fills
 * values_ once; after that reads and writes touch memory, and save() hands the collected changes
 * to the database. Every lookup and single-key change first goes through storeOf(), which may send
 * a configuration key to a second Settings object. changed_ and cleared_ together describe what is
 * not yet committed, so they must be updated along with values_.
 */
#include "engine/settings/Settings.h"

#include "engine/log/Log.h"
#include "engine/settings/Database.h"
#include "engine/settings/OptionTable.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace engine {

namespace {

// Tries a non-empty HOME first, then the user's entry in the password database. With neither, the
// empty result makes the folders built from it relative, such as ".config/sneakout".
std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = ::getpwuid(::getuid())) return user->pw_dir;
    return {};
}

} // namespace

// Defined here, like the destructor, because the header only declares Database and std::unique_ptr
// needs the full type to destroy it.
Settings::Settings() = default;

Settings::Settings(std::filesystem::path file, std::chrono::milliseconds busyTimeout)
    : file_(std::move(file)) {
    // Runs after file_ is initialised, since open() reads the path from there and not from the
    // parameter.
    open(busyTimeout);
}

Settings::~Settings() = default;

// The database is kept in a local until it has opened, so database_ is non-null just when the
// store is usable. persistent() and save() rely on that.
void Settings::open(std::chrono::milliseconds busyTimeout) {
    auto database = std::make_unique<Database>();
    const Refusal error = database->open(file_, busyTimeout, values_);
    if (!error) {
        database_ = std::move(database);
        return;
    }
    // A read that failed part way may have left some entries behind; the game should see defaults,
    // not half a store.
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

std::filesystem::path Settings::defaultConfigFolder() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome && std::filesystem::path(configHome).is_absolute())
        return std::filesystem::path(configHome) / "sneakout";
    return homeFolder() / ".config" / "sneakout";
}

// Copies over the options that the configuration lacks, then starts routing. A value already there
// wins even when it is unreadable, and a value of this store that the option does not accept is
// not copied. The copies count as unsaved changes of the configuration, which needs its own
// save(). Nothing is deleted from this store.
void Settings::keepConfigurationIn(Settings& configuration) {
    for (const Option& option : OptionTable::all()) {
        const Value* kept = ownValue(option.key);
        if (kept && option.accepts(*kept) && !configuration.ownValue(option.key))
            configuration.set(option.key, *kept);
    }
    configuration.refuseUnreadableOptions();
    configuration_ = &configuration;
}

const Settings::Value* Settings::ownValue(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// Marks bad values without changing them, so the stored data survives. Options already marked are
// skipped, which keeps a second call from repeating the warning.
void Settings::refuseUnreadableOptions() {
    for (const Option& option : OptionTable::all()) {
        const Value* value = ownValue(option.key);
        if (!value || option.accepts(*value) || unreadable_.contains(option.key)) continue;
        unreadable_.insert(std::string(option.key));
        Log::warning("{}: option \"{}\" holds a value out of its range or of another type; it "
                     "reads as its default until it is set again",
                     file_.empty() ? std::string("configuration") : file_.string(), option.key);
    }
}

// Until keepConfigurationIn() has run, every key belongs to this store. Afterwards the option
// table decides, key by key.
Settings& Settings::storeOf(std::string_view key) {
    return configuration_ && OptionTable::isConfiguration(key) ? *configuration_ : *this;
}

const Settings& Settings::storeOf(std::string_view key) const {
    return configuration_ && OptionTable::isConfiguration(key) ? *configuration_ : *this;
}

// The mark and the value must come from the same store, so the store is chosen once and asked for
// both.
const Settings::Value* Settings::find(std::string_view key) const {
    const Settings& store = storeOf(key);
    return store.unreadable_.contains(key) ? nullptr : store.ownValue(key);
}

bool Settings::hasKey(std::string_view key) const {
    return find(key) != nullptr;
}

// No conversion between types: a key stored as the float 2.0 gives the fallback here, and
// getFloat() gives 2.0.
int Settings::getInt(std::string_view key, int fallback) const {
    const Value* value = find(key);
    return value && std::holds_alternative<int>(*value) ? std::get<int>(*value) : fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
    const Value* value = find(key);
    return value && std::holds_alternative<float>(*value) ? std::get<float>(*value) : fallback;
}

std::string Settings::getString(std::string_view key, const std::string& fallback) const {
    const Value* value = find(key);
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value)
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

// Lifts the unreadable mark before storing, or find() would go on hiding the new value. Setting a
// key twice leaves one entry in changed_, and the last value is the one saved.
void Settings::set(std::string_view key, Value value) {
    Settings& store = storeOf(key);
    if (auto bad = store.unreadable_.find(key); bad != store.unreadable_.end())
        store.unreadable_.erase(bad);
    auto entry = store.values_.insert_or_assign(std::string(key), std::move(value)).first;
    store.changed_.insert(entry->first);
}

// A deleted key is in changed_ but no longer in values_, which tells it apart from a key that was
// set. Deleting an absent key records nothing.
void Settings::deleteKey(std::string_view key) {
    Settings& store = storeOf(key);
    store.unreadable_.erase(std::string(key));
    auto it = store.values_.find(key);
    if (it == store.values_.end()) return;
    // Must come before the erase, which destroys the key that the iterator refers to.
    store.changed_.insert(it->first);
    store.values_.erase(it);
}

// Empties this store alone; a linked configuration keeps its keys. Earlier changes are dropped
// because the clearing covers them: set "a", deleteAll(), set "b" leaves cleared_ true and
// changed_ holding just "b".
void Settings::deleteAll() {
    values_.clear();
    changed_.clear();
    cleared_ = true;
}

// A memory-only store returns false even with nothing to save. The change records are reset after
// a successful commit and not before, so a failed one can be repeated in full.
bool Settings::save() {
    if (!database_) return false;
    if (!cleared_ && changed_.empty()) return true;
    if (Refusal error = database_->commit(cleared_, changed_, values_)) {
        Log::error("{}: settings not saved ({}); the changes are kept for the next save",
                   file_.string(), error.reason());
        return false;
    }
    changed_.clear();
    cleared_ = false;
    return true;
}

} // namespace engine
