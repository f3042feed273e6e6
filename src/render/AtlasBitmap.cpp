/*
 * Hands out rectangles from left to right along a shelf and opens a new shelf below when the
 * current one has no room left. Placing only reserves the space; the caller then writes the pixels
 * with one of the two copying methods, passing the region it was given. Regions are not given
 * back.
 */
#include "render/AtlasBitmap.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace render {

namespace {

constexpr int kGap = 1;

} // namespace

AtlasBitmap::AtlasBitmap(int width, int height)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {
}

std::optional<AtlasRegion> AtlasBitmap::place(int width, int height) {
    // Too wide even for an empty shelf, so a new one would not help.
    if (width + 2 * kGap > width_) return std::nullopt;
    // In an atlas 100 wide, a width of 40 at x 60 needs 60 + 40 + 1 = 101 and goes to the next
    // shelf.
    if (shelfX_ + width + kGap > width_) {
        shelfY_ += shelfHeight_ + kGap;
        shelfX_ = kGap;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + kGap > height_) return std::nullopt;
    AtlasRegion region{
        shelfX_,
        shelfY_,
        width,
        height,
        uv(static_cast<float>(shelfX_), static_cast<float>(shelfY_)),
        uv(static_cast<float>(shelfX_ + width), static_cast<float>(shelfY_ + height))};
    shelfX_ += width + kGap;
    // The tallest region on the shelf decides where the next shelf starts.
    shelfHeight_ = std::max(shelfHeight_, height);
    return region;
}

void AtlasBitmap::put(const AtlasRegion& region, const std::uint8_t* rgba) {
    const auto row = static_cast<std::size_t>(region.width) * 4;
    for (int y = 0; y < region.height; ++y)
        std::memcpy(&pixels_[(static_cast<std::size_t>(region.y + y) * width_ + region.x) * 4],
                    rgba + static_cast<std::size_t>(y) * row, row);
}

void AtlasBitmap::putCoverage(const AtlasRegion& region, const std::uint8_t* alpha) {
    for (int y = 0; y < region.height; ++y)
        for (int x = 0; x < region.width; ++x) {
            std::uint8_t* pixel =
                &pixels_[(static_cast<std::size_t>(region.y + y) * width_ + region.x + x) * 4];
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = alpha[static_cast<std::size_t>(y) * region.width + x];
        }
}

engine::Vec2 AtlasBitmap::uv(float x, float y) const {
    return {x / static_cast<float>(width_), y / static_cast<float>(height_)};
}

} // namespace render
