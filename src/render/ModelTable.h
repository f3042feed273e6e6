#pragma once

#include "engine/math/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/refusal/Refusal.h"

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace render {

// One piece of a model, in the model's own frame (y up, facing +z, standing
// on y = 0), in metres.
struct ModelPart {
    engine::ColliderShape shape;
    engine::Vec3 center{0.0f};
    engine::Quat rotation = engine::kIdentity;
    // Empty: drawn in the material of the renderer that shows the model.
    std::string material;
};

// A model's parts, and the radius round its origin that holds them all.
struct Model {
    std::vector<ModelPart> parts;
    float radius = 0.0f;
};

// The shapes modelled in the assets' models.json, each a list of parts:
// { "Mother": [ { "shape": "capsule", "radius": 0.2, "height": 0.6,
//                 "center": [0, 1.2, 0] },
//               { "shape": "sphere", "radius": 0.15, "center": [0, 1.6, 0],
//                 "material": "Skin" }, ... ], ... }
// A box gives "size"; any part may give "rotation" as Euler degrees.
class ModelTable {
public:
    // Fills the table, or refuses naming the file, the model and the part.
    engine::Refusal load(const std::filesystem::path& file);

    // None for a name the table lacks.
    const Model* find(const std::string& name) const;
    bool contains(const std::string& name) const { return find(name) != nullptr; }

private:
    std::unordered_map<std::string, Model> models_;
};

} // namespace render
