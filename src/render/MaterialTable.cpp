/*
 * Reads a JSON record of named materials into a map and answers lookups by name. Loading validates
 * entry by entry and stops at the first bad one with a message naming file, entry and field.
 * Lookups never fail: an unlisted name gets the fallback, which loading sets from the table's own
 * entry when there is one.
 */
#include "render/MaterialTable.h"

#include "engine/content/JsonFile.h"

#include <fmt/format.h>

namespace render {

namespace {

using Json = engine::JsonFile::Json;

// Returns an empty string on success, otherwise the reason. Fields left out keep the defaults
// already in `material`, so the caller passes a fresh one for each entry.
std::string readMaterial(const Json& entry, Material& material) {
    if (!entry.is_object()) return "expected a record";
    for (const auto& [key, value] : entry.items()) {
        if (key == "color") {
            // With three numbers the alpha stays at its default of 1.
            if (!value.is_array() || value.size() < 3 || value.size() > 4)
                return "color: expected 3 or 4 numbers";
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (!value[i].is_number()) return "color: expected 3 or 4 numbers";
                material.color[static_cast<int>(i)] = value[i].get<float>();
            }
        } else if (key == "emissive") {
            if (!value.is_number()) return "emissive: expected a number";
            material.emissive = value.get<float>();
        } else if (key == "texture") {
            if (!value.is_string()) return "texture: expected a file name";
            material.texture = value.get<std::string>();
        } else {
            // Refusing unknown keys means a misspelt field is reported instead of silently having
            // no effect.
            return fmt::format("unknown field {}", engine::JsonFile::shownKey(key));
        }
    }
    return "";
}

} // namespace

engine::Refusal MaterialTable::load(const std::filesystem::path& file) {
    Json document;
    if (engine::Refusal refusal = engine::JsonFile::read(file, document)) return refusal;
    const std::string name = file.filename().string();
    if (!document.is_object())
        return engine::Refusal(fmt::format("{}: expected a record of materials", name));
    for (const auto& [key, entry] : document.items()) {
        Material material;
        if (std::string reason = readMaterial(entry, material); !reason.empty())
            return engine::Refusal(
                fmt::format("{}: {}: {}", name, engine::JsonFile::shownKey(key), reason));
        materials_[key] = material;
    }
    // Without this entry the fallback stays as it was, at first Material's own opaque grey.
    if (auto found = materials_.find("Default"); found != materials_.end())
        fallback_ = found->second;
    return engine::Refusal::none();
}

// Uses find, so looking up an unknown name adds nothing to the table. The reference points into
// this object and must not outlive it.
const Material& MaterialTable::operator[](const std::string& name) const {
    const auto found = materials_.find(name);
    return found == materials_.end() ? fallback_ : found->second;
}

} // namespace render
