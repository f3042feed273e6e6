/*
 * Breaks text into lines and adds their glyphs to the HUD batch. Text is split at newlines first,
 * then each paragraph is wrapped between words if asked. Drawing places the block and each line by
 * the alignment, then goes over all lines twice, shadow first. The lines are views into the
 * caller's text, so that text must outlive them.
 */
#include "render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// Appends the lines of one paragraph, broken between words at `width`.
void wrapParagraph(const Font& font, std::string_view paragraph, float size, float width,
                   std::vector<std::string_view>& lines) {
    // Takes the longest run of words that fits, then drops the spaces before the next. If "aa bb"
    // fits but "aa bb cc" does not, the lines are "aa bb" and "cc". The first word is taken
    // unmeasured, so every pass shortens the paragraph and the loop ends even at width zero.
    while (!paragraph.empty()) {
        std::size_t end = std::min(paragraph.find(' '), paragraph.size()); // the first word
        while (end < paragraph.size()) {
            const std::size_t next = std::min(paragraph.find(' ', end + 1), paragraph.size());
            if (font.width(paragraph.substr(0, next), size) > width) break;
            end = next;
        }
        const std::string_view line = paragraph.substr(0, end);
        // For a line of spaces alone the search gives npos, and adding 1 wraps it to 0, leaving an
        // empty line.
        lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
        paragraph.remove_prefix(end);
        while (!paragraph.empty() && paragraph.front() == ' ')
            paragraph.remove_prefix(1);
    }
}

} // namespace

std::vector<std::string_view> TextLayout::lines(std::string_view text, float size, float width,
                                                bool wrap) const {
    std::vector<std::string_view> lines;
    // The test includes the end of the text, so "a\n" gives "a" and an empty line, and an empty
    // text gives one empty line.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t newline = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, newline - start);
        if (!wrap || paragraph.empty())
            lines.push_back(paragraph);
        else
            wrapParagraph(font_, paragraph, size, width, lines);
        start = newline + 1;
    }
    return lines;
}

void TextLayout::draw(std::string_view text, const engine::ScreenRect& rect, const TextStyle& style,
                      HudBatch& batch) const {
    if (!font_.loaded() || text.empty() || style.size <= 0.0f || style.color.w <= 0.0f) return;
    const std::vector<std::string_view> shown = lines(text, style.size, rect.size.x, style.wrap);
    const float lineHeight = font_.lineHeight(style.size);
    const float blockHeight = lineHeight * static_cast<float>(shown.size());
    // In a rectangle 100 high, a block of 40 aligned at 0.5 starts 30 below the top. A block
    // taller than the rectangle makes the difference negative and runs over both edges.
    const float top = rect.min.y + (rect.size.y - blockHeight) * style.alignment.y;
    // The shadow's offset grows with the text: 1 pixel at size 14, 2 at size 28, and never less
    // than 1.
    const float drop = std::max(1.0f, std::round(style.size / 14.0f));
    // Scaled by the text's own alpha, so the shadow fades along with it.
    const engine::Color shadow(0.0f, 0.0f, 0.0f, 0.7f * style.color.w);
    // Every shadow is queued before any coloured glyph, so one letter's shadow does not fall over
    // its neighbour.
    for (const auto& pass :
         {std::pair{engine::Vec2(drop), shadow}, std::pair{engine::Vec2(0.0f), style.color}}) {
        // Named, not bound: clang 14 cannot capture a structured binding in the lambda.
        const engine::Vec2& offset = pass.first;
        const engine::Color& color = pass.second;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const float lineWidth = font_.width(shown[i], style.size);
            // Whole pixels keep the glyphs as sharp as they were rasterised.
            engine::Vec2 pen(
                std::round(rect.min.x + (rect.size.x - lineWidth) * style.alignment.x),
                std::round(top + font_.ascent(style.size) + lineHeight * static_cast<float>(i)));
            // Added after rounding; the offset is itself whole, so the shadow stays on whole
            // pixels too.
            pen += offset;
            forEachGlyph(shown[i], [&](char c) {
                const GlyphQuad g = font_.glyph(c, style.size, pen);
                batch.quad(g.min, g.max, g.uvMin, g.uvMax, color);
            });
        }
    }
}

} // namespace render
