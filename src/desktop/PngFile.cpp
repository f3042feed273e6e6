/*
 * Encodes packed four-channel pixels with stb_image_write, whose implementation the define below
 * compiles into this unit.
 */
#include "desktop/PngFile.h"

#include <fmt/format.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace desktop {

engine::Refusal writePng(const std::filesystem::path& file, int width, int height,
                         const std::vector<std::uint8_t>& pixels) {
    // The last argument is the row stride in bytes, without padding.
    if (!stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4))
        return engine::Refusal(fmt::format("cannot write the screenshot {}", file.string()));
    return engine::Refusal::none();
}

} // namespace desktop
