#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace engine {
class Scene;
}

namespace render {

// A scene's Light as the shader takes it, in world space.
struct Lamp {
    engine::Vec3 position;
    // Colour times intensity.
    engine::Vec3 color;
    float range;
    // The room it lights; a huge box for a light without one.
    engine::Vec3 roomMin;
    engine::Vec3 roomMax;
};

// The enabled Lights on active objects, at most `kMaxLamps` of them, the
// nearest to `eye` first when there are more.
class Lamps {
public:
    static constexpr int kMaxLamps = 16;

    static void collect(const engine::Scene& scene, const engine::Vec3& eye,
                        std::vector<Lamp>& lamps);
};

} // namespace render
