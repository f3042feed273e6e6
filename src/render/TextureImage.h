#pragma once

#include "engine/refusal/Refusal.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace render {

// A material's picture, square and of one size for all, so every texture of
// a view lies in one layer of one texture array and a batch stays one draw.
struct TextureImage {
    static constexpr int kSide = 64;
    // Far more than a picture of any size it is drawn at takes.
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;
    // RGBA, kSide by kSide, rows from the top.
    std::vector<std::uint8_t> rgba;

    // Reads a PNG (or any picture stb_image knows) scaled to kSide by
    // kSide, or refuses naming the file; only a regular file of at most
    // kMaxFileBytes is opened.
    engine::Refusal read(const std::filesystem::path& file);
    // Whether no pixel lets what lies behind show through.
    bool opaque() const;
};

} // namespace render
