#pragma once

#include "engine/math/Math.h"
#include "engine/refusal/Refusal.h"

#include <filesystem>
#include <string>
#include <unordered_map>

namespace render {

struct Material {
    engine::Color color{0.7f, 0.7f, 0.7f, 1.0f};
    // 0 lit by the scene's lights, 1 its own colour whatever the light.
    float emissive = 0.0f;
    // The image of a texture entry, under the assets folder; its colour is
    // the image's average, the look where the image is not drawn.
    std::string texture;
};

// The look of each material name, from the assets' materials.json:
// { "Wall": { "color": [0.8, 0.78, 0.72], "emissive": 0 },
//   "SkinShirt1": { "color": [0.2, 0.3, 0.7], "texture": "textures/skins/shirt1.png" }, ... }.
// A name the table lacks is drawn as its "Default" entry.
class MaterialTable {
public:
    // Fills the table, or refuses naming the file and the entry.
    engine::Refusal load(const std::filesystem::path& file);

    const Material& operator[](const std::string& name) const;

private:
    std::unordered_map<std::string, Material> materials_;
    Material fallback_;
};

} // namespace render
