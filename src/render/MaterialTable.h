#pragma once

#include "engine/math/Math.h"
#include "engine/refusal/Refusal.h"
#include "render/TextureImage.h"

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace render {

struct Material {
    engine::Color color{0.7f, 0.7f, 0.7f, 1.0f};
    // 0 lit by the scene's lights, 1 its own colour whatever the light.
    float emissive = 0.0f;
    // Its picture's index in `MaterialTable::textures()`, -1 for none.
    int texture = -1;
};

// The look of each material name, from the assets' materials.json:
// { "Wall": { "color": [0.8, 0.78, 0.72], "emissive": 0 },
//   "Sofa": { "color": [0.3, 0.45, 0.3], "texture": "fabric.png" }, ... }.
// A texture is a plain file name in the textures folder beside the table,
// tinted by the colour and repeated once a metre. A name the table lacks is
// drawn as its "Default" entry.
class MaterialTable {
public:
    // Fills the table and reads its textures, or refuses naming the file and the entry.
    engine::Refusal load(const std::filesystem::path& file);

    const Material& operator[](const std::string& name) const;
    bool contains(const std::string& name) const { return materials_.contains(name); }
    // Each picture once, however many materials show it.
    const std::vector<TextureImage>& textures() const { return textures_; }

private:
    std::string readTexture(const std::filesystem::path& folder, const std::string& name,
                            Material& material);

    std::unordered_map<std::string, Material> materials_;
    std::unordered_map<std::string, int> textureIndex_;
    std::vector<TextureImage> textures_;
    Material fallback_;
};

} // namespace render
