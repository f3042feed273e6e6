/*
 * Owns a 2D texture name from construction to destruction; its storage appears with the first
 * upload, and a later upload replaces the image.
 */
#include "render/GpuTexture.h"

#include "render/GlCheck.h"

#include <epoxy/gl.h>

namespace render {

GpuTexture::GpuTexture() {
    glGenTextures(1, &texture_);
}

GpuTexture::~GpuTexture() {
    glDeleteTextures(1, &texture_);
}

// `rgba` must hold width * height * 4 bytes, since GL reads that many from it.
void GpuTexture::upload(int width, int height, const std::vector<std::uint8_t>& rgba) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.data());
    // The default minifying filter wants mipmaps; with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glCheck("GpuTexture::upload");
}

void GpuTexture::bind() const {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
}

} // namespace render
