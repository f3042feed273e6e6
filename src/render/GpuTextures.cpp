/*
 * Builds a 2D texture array in one go from a list of equally sized images and binds it for
 * drawing. Storage for all layers is allocated first, then filled layer by layer, then mipmapped.
 * A layer's number is the image's index in the list, so whoever picks a layer must use the same
 * order.
 */
#include "render/GpuTextures.h"

#include "render/GlCheck.h"

#include <algorithm>
#include <cstdint>
#include <epoxy/gl.h>

namespace render {

GpuTextures::GpuTextures(const std::vector<TextureImage>& images) {
    constexpr int side = TextureImage::kSide;
    const auto layers = static_cast<GLsizei>(std::max<std::size_t>(images.size(), 1));
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, side, side, layers, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    const std::vector<std::uint8_t> white(static_cast<std::size_t>(side * side * 4), 255);
    for (GLsizei layer = 0; layer < layers; ++layer) {
        // GL reads side * side * 4 bytes here, so an image's pixels must fill the full square.
        const auto& pixels = images.empty() ? white : images[static_cast<std::size_t>(layer)].rgba;
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, side, side, 1, GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.data());
    }
    // Mipmaps are derived from level 0, so this has to follow the last layer's upload.
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
    glCheck("GpuTextures");
}

GpuTextures::~GpuTextures() {
    glDeleteTextures(1, &texture_);
}

void GpuTextures::bind() const {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
}

} // namespace render
