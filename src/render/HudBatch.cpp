/*
 * Collects textured, coloured triangles in one vertex list. Sprites are cut into a grid of nine
 * slices so their borders keep their thickness while the middle stretches; each slice goes through
 * the axis-aligned quad, and turned sprites go straight to the corner list. Both ways end in the
 * same six vertices per quad, appended in call order.
 */
#include "render/HudBatch.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace render {

void HudBatch::quad(engine::Vec2 min, engine::Vec2 max, engine::Vec2 uvMin, engine::Vec2 uvMax,
                    const engine::Color& color) {
    // Empty or inverted rectangles add nothing. A sprite without a border relies on this: its
    // outer rows have no height and vanish here.
    if (max.x <= min.x || max.y <= min.y) return;
    corners({min, engine::Vec2(max.x, min.y), max, engine::Vec2(min.x, max.y)},
            {uvMin, engine::Vec2(uvMax.x, uvMin.y), uvMax, engine::Vec2(uvMin.x, uvMax.y)}, color);
}

void HudBatch::sprite(const engine::ScreenRect& rect, const Sprite& sprite,
                      const engine::Color& color, float scale, float fill) {
    // The border shrinks where the rectangle is smaller than both borders.
    const engine::Vec2 border = glm::min(engine::Vec2(sprite.border * scale), rect.size * 0.5f);
    // The border as a share of the sprite's atlas area: 8 of 32 pixels over a uv width of 0.2
    // gives 0.05. It ignores the shrinking above, so a squeezed border still shows its whole
    // picture.
    const engine::Vec2 uvBorder =
        (sprite.uvMax - sprite.uvMin) *
        (sprite.border > 0.0f ? engine::Vec2(sprite.border) / sprite.size : engine::Vec2(0.0f));
    const std::array<float, 4> xs{rect.min.x, rect.min.x + border.x, rect.max().x - border.x,
                                  rect.max().x};
    const std::array<float, 4> ys{rect.min.y, rect.min.y + border.y, rect.max().y - border.y,
                                  rect.max().y};
    const std::array<float, 4> us{sprite.uvMin.x, sprite.uvMin.x + uvBorder.x,
                                  sprite.uvMax.x - uvBorder.x, sprite.uvMax.x};
    const std::array<float, 4> vs{sprite.uvMin.y, sprite.uvMin.y + uvBorder.y,
                                  sprite.uvMax.y - uvBorder.y, sprite.uvMax.y};
    // With the rectangle starting at 100, 200 wide and filled to 0.25, the cut stands at 150; a
    // fill of 0 leaves no slice to draw.
    const float cut = rect.min.x + rect.size.x * std::clamp(fill, 0.0f, 1.0f);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const float left = xs[column];
            const float right = std::min(xs[column + 1], cut);
            if (right <= left) continue;
            // A slice the cut crosses keeps its texture where it stands.
            const float shown = (right - left) / std::max(xs[column + 1] - left, 1e-6f);
            // A slice from 110 to 290 cut at 200 shows half its width, so it also ends halfway
            // through its uv range instead of squeezing the picture.
            const float uRight = us[column] + (us[column + 1] - us[column]) * shown;
            quad({left, ys[row]}, {right, ys[row + 1]}, {us[column], vs[row]},
                 {uRight, vs[row + 1]}, color);
        }
}

void HudBatch::turned(engine::Vec2 centre, engine::Vec2 size, float angle, const Sprite& sprite,
                      const engine::Color& color) {
    const engine::Vec2 across(std::cos(angle), std::sin(angle));
    // A quarter turn clockwise from `across` as y runs down: at angle 0 they are (1, 0) and (0,
    // 1).
    const engine::Vec2 down(-across.y, across.x);
    const engine::Vec2 x = across * size.x * 0.5f;
    const engine::Vec2 y = down * size.y * 0.5f;
    corners({centre - x - y, centre + x - y, centre + x + y, centre - x + y},
            {sprite.uvMin, engine::Vec2(sprite.uvMax.x, sprite.uvMin.y), sprite.uvMax,
             engine::Vec2(sprite.uvMin.x, sprite.uvMax.y)},
            color);
}

void HudBatch::corners(const std::array<engine::Vec2, 4>& at, const std::array<engine::Vec2, 4>& uv,
                       const engine::Color& color) {
    // Two triangles sharing the diagonal from corner 0 to corner 2, so the corners must be given
    // in order around the outline.
    for (const int i : {0, 1, 2, 0, 2, 3})
        vertices_.push_back(
            {at[static_cast<std::size_t>(i)], uv[static_cast<std::size_t>(i)], color});
}

} // namespace render
