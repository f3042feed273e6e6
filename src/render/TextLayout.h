#pragma once

#include "engine/math/Math.h"
#include "engine/ui/UiLayout.h"
#include "render/Font.h"
#include "render/HudBatch.h"

#include <string_view>
#include <vector>

namespace render {

struct TextStyle {
    // Frame pixels.
    float size = 14.0f;
    // As engine::Text's: (0, 0) the top left of the rectangle, (1, 1) its bottom right.
    engine::Vec2 alignment{0.0f};
    bool wrap = true;
    engine::Color color{1.0f};
};

// Sets a text in a rectangle: lines broken at newlines and, when wrapping, between
// words at the rectangle's width; the block and each line placed by the alignment.
// A word wider than the rectangle keeps its own line and runs over, as does a
// block taller than it: a text cut off would hide what it says.
class TextLayout {
public:
    explicit TextLayout(const Font& font) : font_(font) {}

    std::vector<std::string_view> lines(std::string_view text, float size, float width,
                                        bool wrap) const;
    // The glyphs, over a soft shadow that keeps them readable on any background.
    void draw(std::string_view text, const engine::ScreenRect& rect, const TextStyle& style,
              HudBatch& batch) const;

private:
    const Font& font_;
};

} // namespace render
