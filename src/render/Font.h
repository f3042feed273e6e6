#pragma once

#include "engine/math/Math.h"
#include "engine/refusal/Refusal.h"
#include "render/AtlasBitmap.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace render {

// One glyph's quad: where it lands in the frame and where it lies in the atlas.
struct GlyphQuad {
    engine::Vec2 min{0.0f};
    engine::Vec2 max{0.0f};
    engine::Vec2 uvMin{0.0f};
    engine::Vec2 uvMax{0.0f};
};

// The HUD's typeface, rasterised once at a few pixel sizes into the atlas;
// a text is drawn from the nearest size at or above its own, scaled, so a
// size between the two stays sharp. Printable ASCII; anything else shows as '?'.
class Font {
public:
    Font();
    ~Font();

    // Rasterises the TrueType file into `atlas`, or refuses naming the file.
    engine::Refusal load(const std::filesystem::path& file, AtlasBitmap& atlas);
    bool loaded() const { return loaded_; }

    // From one baseline to the next, at `size` pixels.
    float lineHeight(float size) const;
    float ascent(float size) const;
    float width(std::string_view text, float size) const;
    // The quad of `c` with the pen at `pen` on the baseline; moves the pen on.
    GlyphQuad glyph(char c, float size, engine::Vec2& pen) const;

private:
    struct Baked;
    const Baked& bakedFor(float size) const;

    std::vector<Baked> baked_;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineGap_ = 0.0f;
    engine::Vec2 atlasSize_{1.0f};
    bool loaded_ = false;
};

// Walks a UTF-8 string as the font's characters: what it cannot draw reads as '?'.
template <class Visit> void forEachGlyph(std::string_view text, Visit&& visit) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80 && byte < 0xC0) continue; // the rest of a character already shown
        visit(byte >= 32 && byte < 127 ? text[i] : '?');
    }
}

} // namespace render
