#pragma once

#include "engine/refusal/Refusal.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace render {

// A material's picture, square and of one size for all, so every texture of
// a view lies in one layer of one texture array and a batch stays one draw.
struct TextureImage {
    static constexpr int kSide = 64;
    // RGBA, kSide by kSide, rows from the top.
    std::vector<std::uint8_t> rgba;

    // Reads a PNG (or any picture stb_image knows) scaled to kSide by
    // kSide, or refuses naming the file.
    engine::Refusal read(const std::filesystem::path& file);
};

} // namespace render
