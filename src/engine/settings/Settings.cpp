#include "engine/settings/Settings.h"

namespace engine {

struct Settings::Database {};

Settings::Settings() = default;
Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
}
Settings::~Settings() = default;

std::filesystem::path Settings::defaultFolder() {
    return {};
}

bool Settings::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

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
    values_.insert_or_assign(std::string(key), std::move(value));
}
void Settings::deleteKey(std::string_view key) {
    values_.erase(std::string(key));
}
void Settings::deleteAll() {
    values_.clear();
}
bool Settings::save() {
    return false;
}

} // namespace engine
