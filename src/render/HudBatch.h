#pragma once

#include "engine/math/Math.h"
#include "engine/ui/UiLayout.h"
#include "render/SpriteSheet.h"

#include <array>
#include <vector>

namespace render {

// One corner of a HUD quad, in frame pixels from the top left.
struct HudVertex {
    engine::Vec2 position;
    engine::Vec2 uv;
    engine::Color color;
};

// The HUD's triangles of one frame, all from the one atlas, so the whole HUD
// is one draw call; what is added later lies over what came before.
class HudBatch {
public:
    void clear() { vertices_.clear(); }
    const std::vector<HudVertex>& vertices() const { return vertices_; }

    void quad(engine::Vec2 min, engine::Vec2 max, engine::Vec2 uvMin, engine::Vec2 uvMax,
              const engine::Color& color);
    // `sprite` over `rect`, its borders `scale` frame pixels a sprite pixel,
    // cut at `fill` of the width from the left as a bar fills.
    void sprite(const engine::ScreenRect& rect, const Sprite& sprite, const engine::Color& color,
                float scale, float fill = 1.0f);
    // `sprite` of `size` around `centre`, turned by `angle` radians clockwise on screen.
    void turned(engine::Vec2 centre, engine::Vec2 size, float angle, const Sprite& sprite,
                const engine::Color& color);

private:
    void corners(const std::array<engine::Vec2, 4>& at, const std::array<engine::Vec2, 4>& uv,
                 const engine::Color& color);

    std::vector<HudVertex> vertices_;
};

} // namespace render
