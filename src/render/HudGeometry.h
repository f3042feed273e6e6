#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace engine {
class Scene;
}

namespace render {

// One corner of a HUD quad, in frame pixels from the top left.
struct HudVertex {
    engine::Vec2 position;
    engine::Color color;
};

// The HUD's widgets as coloured quads, in scene order so a later widget lies
// over an earlier one: each shown Image in its colour, cut from the left to
// its fill amount, where the layout places it in a frame of `frame` pixels.
class HudGeometry {
public:
    static void collect(const engine::Scene& scene, engine::Vec2 frame,
                        std::vector<HudVertex>& quads);
};

} // namespace render
