/*
 * Keeps one texture name per material, the last one set replacing any earlier.
 */
#include "engine/render/MaterialTextures.h"

namespace engine {

void MaterialTextures::setMainTexture(std::string_view material, std::string texture) {
    textures_.insert_or_assign(std::string(material), std::move(texture));
}

const std::string& MaterialTextures::look(const std::string& material) const {
    const auto found = textures_.find(material);
    // May return the argument itself, so the result must not outlive the string passed in.
    return found == textures_.end() ? material : found->second;
}

} // namespace engine
