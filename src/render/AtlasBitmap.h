#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace render {

// A part of the atlas in pixels and as texture coordinates.
struct AtlasRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    engine::Vec2 uvMin{0.0f};
    engine::Vec2 uvMax{0.0f};
};

// The HUD's one texture on the CPU: RGBA pixels, filled by placing
// rectangles on shelves from the top left, uploaded once.
class AtlasBitmap {
public:
    AtlasBitmap(int width, int height);

    // A free region of `width` by `height`, with a pixel of space around it so
    // filtering never bleeds a neighbour in; none when the atlas is full.
    std::optional<AtlasRegion> place(int width, int height);
    // Copies RGBA rows of the region's size into it.
    void put(const AtlasRegion& region, const std::uint8_t* rgba);
    // Copies coverage rows as white of that alpha.
    void putCoverage(const AtlasRegion& region, const std::uint8_t* alpha);
    // A texture coordinate of the atlas from pixels.
    engine::Vec2 uv(float x, float y) const;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

private:
    int width_;
    int height_;
    int shelfX_ = 1;
    int shelfY_ = 1;
    int shelfHeight_ = 0;
    std::vector<std::uint8_t> pixels_;
};

} // namespace render
