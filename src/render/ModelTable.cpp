/*
 * Reads a JSON record of models into a table that is looked up by name. The loader walks models,
 * then parts, then fields. The small readers below hand back an empty string on success or the
 * bare reason, and each level above puts its own place in front, ending in one refusal. Loading
 * stops at the first fault, and the models read before it stay in the table. Each stored model
 * also gets a bounding radius worked out from its parts, so that a caller can test it against a
 * view without visiting them.
 */
#include "render/ModelTable.h"

#include "engine/content/JsonFile.h"
#include "engine/math/Euler.h"

#include <algorithm>
#include <fmt/format.h>

namespace render {

namespace {

using Json = engine::JsonFile::Json;

// Zero and negative values are refused along with non-numbers, and `into` then keeps what it held.
std::string readNumber(const Json& value, const std::string& key, float& into) {
    if (!value.is_number() || value.get<float>() <= 0.0f)
        return fmt::format("{}: expected a positive number", key);
    into = value.get<float>();
    return "";
}

// Components are written as they are read, so a refusal at the third leaves the first two changed.
// The caller drops the whole part in that case.
std::string readVector(const Json& value, const std::string& key, engine::Vec3& into) {
    if (!value.is_array() || value.size() != 3) return fmt::format("{}: expected 3 numbers", key);
    for (int i = 0; i < 3; ++i) {
        if (!value[static_cast<std::size_t>(i)].is_number())
            return fmt::format("{}: expected 3 numbers", key);
        into[i] = value[static_cast<std::size_t>(i)].get<float>();
    }
    return "";
}

std::string readShape(const Json& value, engine::ColliderShape& shape) {
    using Kind = engine::ColliderShape::Kind;
    if (value == "box")
        shape.kind = Kind::Box;
    else if (value == "sphere")
        shape.kind = Kind::Sphere;
    else if (value == "capsule")
        shape.kind = Kind::Capsule;
    else
        return fmt::format("shape: expected \"box\", \"sphere\" or \"capsule\", got {}",
                           engine::JsonFile::shown(value));
    return "";
}

// Fields may come in any order and a missing one keeps its default; only "shape" is required. An
// unknown key is refused, so a misspelt field is reported rather than ignored.
std::string readPart(const Json& entry, ModelPart& part) {
    if (!entry.is_object()) return "expected a record";
    if (!entry.contains("shape")) return "no shape";
    for (const auto& [key, value] : entry.items()) {
        std::string reason;
        engine::Vec3 degrees{0.0f};
        if (key == "shape")
            reason = readShape(value, part.shape);
        else if (key == "size")
            reason = readVector(value, key, part.shape.size);
        else if (key == "radius")
            reason = readNumber(value, key, part.shape.radius);
        else if (key == "height")
            reason = readNumber(value, key, part.shape.height);
        else if (key == "center")
            reason = readVector(value, key, part.center);
        else if (key == "rotation") {
            reason = readVector(value, key, degrees);
            part.rotation = engine::fromEulerDegrees(degrees);
        } else if (key == "material") {
            if (!value.is_string()) return "material: expected a name";
            part.material = value.get<std::string>();
        } else
            return fmt::format("unknown field {}", engine::JsonFile::shownKey(key));
        if (!reason.empty()) return reason;
    }
    return "";
}

// How far from the model's origin the part reaches at most.
float reach(const ModelPart& part) {
    using Kind = engine::ColliderShape::Kind;
    const engine::ColliderShape& shape = part.shape;
    // Half the diagonal for a box and half the length for a capsule bound the part in any
    // orientation, so its rotation can be left out. A capsule of height 0.6 centred at y 1.2
    // reaches 1.2 + 0.3 = 1.5. A capsule shorter than its own width still counts as a sphere of
    // its radius.
    const float extent = shape.kind == Kind::Box      ? glm::length(shape.size) * 0.5f
                         : shape.kind == Kind::Sphere ? shape.radius
                                                      : std::max(shape.height * 0.5f, shape.radius);
    return glm::length(part.center) + extent;
}

} // namespace

engine::Refusal ModelTable::load(const std::filesystem::path& file) {
    Json document;
    if (engine::Refusal refusal = engine::JsonFile::read(file, document)) return refusal;
    const std::string name = file.filename().string();
    if (!document.is_object())
        return engine::Refusal(fmt::format("{}: expected a record of models", name));
    for (const auto& [key, entry] : document.items()) {
        const std::string model = engine::JsonFile::shownKey(key);
        if (!entry.is_array() || entry.empty())
            return engine::Refusal(fmt::format("{}: {}: expected a list of parts", name, model));
        // The parts stay local until all have been read, so a refused model never enters the table
        // half filled.
        std::vector<ModelPart> parts(entry.size());
        for (std::size_t i = 0; i < entry.size(); ++i)
            if (std::string reason = readPart(entry[i], parts[i]); !reason.empty())
                return engine::Refusal(
                    fmt::format("{}: {}: part {}: {}", name, model, i + 1, reason));
        // The radius starts at 0 and grows to the farthest part's reach. A model already held
        // under this name is replaced.
        models_[key] = Model{std::move(parts), 0.0f};
        for (const ModelPart& part : models_[key].parts)
            models_[key].radius = std::max(models_[key].radius, reach(part));
    }
    return engine::Refusal::none();
}

const Model* ModelTable::find(const std::string& name) const {
    const auto found = models_.find(name);
    // The pointer leads into the table: it survives other names being added, but loading the same
    // name again changes what it shows.
    return found == models_.end() ? nullptr : &found->second;
}

} // namespace render
