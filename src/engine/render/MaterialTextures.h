#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// The main texture each shared material wears, set at run time: a material
// given a texture is drawn as that texture's entry of the material table.
// One per engine, so every model in any later scene shows the texture last
// put on its material.
class MaterialTextures {
public:
    void setMainTexture(std::string_view material, std::string texture);
    // The texture put on `material`, or the material's own name while none was.
    const std::string& look(const std::string& material) const;

private:
    std::map<std::string, std::string, std::less<>> textures_;
};

} // namespace engine
