/*
 * Decodes a picture file into the fixed square of RGBA bytes that a texture layer takes, and tells
 * whether it is fully opaque. Both refusals return before rgba is touched, so a failed read keeps
 * the earlier picture.
 */
#include "render/TextureImage.h"

#include "engine/platform/TextFile.h"

#include <fmt/format.h>
#include <string>

// Its own copy of the decoder, kept out of every other file's sight.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace render {

engine::Refusal TextureImage::read(const std::filesystem::path& file) {
    std::string bytes;
    if (engine::Refusal refusal = engine::TextFile::read(file, kMaxFileBytes, bytes))
        return engine::Refusal(fmt::format("{}: cannot be read as a picture: {}",
                                           file.filename().string(), refusal.reason()));
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels)
        return engine::Refusal(fmt::format("{}: cannot be read as a picture: {}",
                                           file.filename().string(), stbi_failure_reason()));
    // Nearest pixel: the textures are drawn at this size, this only guards a stray one.
    rgba.resize(static_cast<std::size_t>(kSide * kSide * 4));
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Integer division maps a target pixel to a source one and stays in range: for a
            // picture 128 wide, x = 63 reads column 126; for one 32 wide, column 31.
            const int from = (y * height / kSide) * width + x * width / kSide;
            for (int c = 0; c < 4; ++c)
                rgba[static_cast<std::size_t>((y * kSide + x) * 4 + c)] =
                    pixels[static_cast<std::size_t>(from * 4 + c)];
        }
    stbi_image_free(pixels);
    return engine::Refusal::none();
}

// Steps through the alpha bytes, the fourth of each pixel; an empty picture counts as opaque.
bool TextureImage::opaque() const {
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return true;
}

} // namespace render
