#pragma once

#include "engine/math/Math.h"

namespace render {

// One directional light, the ambient light and the distance fog of a view,
// and how strongly the scene's lamps shine.
struct Lighting {
    // Where the light shines towards.
    engine::Vec3 direction = glm::normalize(engine::Vec3(-0.35f, -1.0f, -0.5f));
    engine::Vec3 color{0.55f, 0.54f, 0.5f};
    engine::Vec3 ambient{0.27f, 0.28f, 0.32f};
    engine::Vec3 fogColor{0.56f, 0.6f, 0.66f};
    // Metres from the eye where the fog begins and where it hides everything.
    float fogStart = 8.0f;
    float fogEnd = 40.0f;
    // 0 turns the scene's lamps off.
    float lamps = 1.0f;
};

} // namespace render
