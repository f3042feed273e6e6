/*
 * Bakes the printable ASCII glyphs of a TrueType file at six pixel sizes into one coverage bitmap
 * and copies that into the shared atlas. Measuring and drawing both pick a baked size through the
 * same lookup and scale its numbers to the size asked for, so widths agree with the pen's
 * movement. Loading must succeed before a glyph is asked for; a width asked for earlier is 0.
 */
#include "render/Font.h"

#include "engine/platform/TextFile.h"

#include <algorithm>
#include <fmt/format.h>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace render {

namespace {

// The sizes the HUD's texts and labels use at 720 to 1440 lines; others scale from these.
constexpr std::array<float, 6> kBakedSizes{14.0f, 20.0f, 28.0f, 40.0f, 56.0f, 80.0f};
// The table covers characters 32 to 126, the same range forEachGlyph lets through, so '~' (126)
// takes the last entry, 94.
constexpr int kFirstChar = 32;
constexpr int kCharCount = 95;
constexpr int kBitmapSide = 1024;
constexpr std::size_t kMaxFontBytes = 16u << 20;

} // namespace

struct Font::Baked {
    float size = 0.0f;
    std::array<stbtt_packedchar, kCharCount> chars{};
};

Font::Font() = default;
Font::~Font() = default;

engine::Refusal Font::load(const std::filesystem::path& file, AtlasBitmap& atlas) {
    std::string data;
    if (engine::Refusal refusal = engine::TextFile::read(file, kMaxFontBytes, data)) return refusal;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    stbtt_fontinfo info;
    if (stbtt_GetFontOffsetForIndex(bytes, 0) < 0 || !stbtt_InitFont(&info, bytes, 0))
        return engine::Refusal(fmt::format("{}: not a TrueType font", file.string()));
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    // Scaled to a height of one pixel, the metrics become fractions of the text size, and the
    // getters just multiply by that size.
    const float unit = stbtt_ScaleForPixelHeight(&info, 1.0f);
    ascent_ = static_cast<float>(ascent) * unit;
    // TrueType gives the descent as a negative number below the baseline; it is flipped so that
    // lineHeight can add it.
    descent_ = static_cast<float>(-descent) * unit;
    lineGap_ = static_cast<float>(lineGap) * unit;

    std::vector<unsigned char> coverage(kBitmapSide * kBitmapSide, 0);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, coverage.data(), kBitmapSide, kBitmapSide, 0, 1, nullptr))
        return engine::Refusal(fmt::format("{}: cannot rasterise the font", file.string()));
    baked_.resize(kBakedSizes.size());
    bool packed = true;
    for (std::size_t i = 0; i < kBakedSizes.size(); ++i) {
        baked_[i].size = kBakedSizes[i];
        // After one size fails to fit, the rest are skipped; the refusal waits until the packing
        // context has been released.
        packed = packed && stbtt_PackFontRange(&pack, bytes, 0, kBakedSizes[i], kFirstChar,
                                               kCharCount, baked_[i].chars.data());
    }
    stbtt_PackEnd(&pack);
    // With the gap on both sides, this takes an atlas at least 1026 pixels wide and high.
    const std::optional<AtlasRegion> region = atlas.place(kBitmapSide, kBitmapSide);
    if (!packed || !region)
        return engine::Refusal(
            fmt::format("{}: its glyphs do not fit the HUD's atlas", file.string()));
    atlas.putCoverage(*region, coverage.data());
    for (Baked& baked : baked_)
        for (stbtt_packedchar& c : baked.chars) {
            // The packer's corners count from its own bitmap, so they are moved to where that lies
            // in the atlas: with the region at x 1, a corner at 10 becomes 11.
            c.x0 = static_cast<unsigned short>(c.x0 + region->x);
            c.x1 = static_cast<unsigned short>(c.x1 + region->x);
            c.y0 = static_cast<unsigned short>(c.y0 + region->y);
            c.y1 = static_cast<unsigned short>(c.y1 + region->y);
        }
    atlasSize_ =
        engine::Vec2(static_cast<float>(atlas.width()), static_cast<float>(atlas.height()));
    loaded_ = true;
    return engine::Refusal::none();
}

float Font::lineHeight(float size) const {
    return (ascent_ + descent_ + lineGap_) * size;
}

float Font::ascent(float size) const {
    return ascent_ * size;
}

float Font::width(std::string_view text, float size) const {
    if (!loaded_) return 0.0f;
    const Baked& baked = bakedFor(size);
    float width = 0.0f;
    forEachGlyph(text, [&](char c) { width += baked.chars[c - kFirstChar].xadvance; });
    return width * size / baked.size;
}

// The character must already lie in 32 to 126, as those from forEachGlyph do, because it indexes
// the table directly.
GlyphQuad Font::glyph(char c, float size, engine::Vec2& pen) const {
    const Baked& baked = bakedFor(size);
    const stbtt_packedchar& g = baked.chars[c - kFirstChar];
    const float scale = size / baked.size;
    GlyphQuad quad;
    quad.min = pen + engine::Vec2(g.xoff, g.yoff) * scale;
    quad.max = pen + engine::Vec2(g.xoff2, g.yoff2) * scale;
    quad.uvMin = engine::Vec2(g.x0, g.y0) / atlasSize_;
    quad.uvMax = engine::Vec2(g.x1, g.y1) / atlasSize_;
    pen.x += g.xadvance * scale;
    return quad;
}

// The sizes ascend, so the first one large enough is the nearest above: 24 takes 28 and is shrunk,
// while 100 finds none and is enlarged from 80.
const Font::Baked& Font::bakedFor(float size) const {
    for (const Baked& baked : baked_)
        if (baked.size >= size) return baked;
    return baked_.back();
}

} // namespace render
