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

    bool operator==(const Lamp&) const = default;
};

// The enabled Lights on active objects, and the light they throw on a
// surface. The lamps light the corners of the triangles, worked out here once
// for the static batch and as the others are built, which keeps a frame cheap
// on a software rasteriser; surfaces are cut into tiles of two metres so a lamp's
// light still falls off along a wall.
class Lamps {
public:
    static void collect(const engine::Scene& scene, std::vector<Lamp>& lamps);

    // What `lamps` add to the light at a point of a surface facing along `normal`.
    static engine::Vec3 lightAt(const std::vector<Lamp>& lamps, const engine::Vec3& position,
                                const engine::Vec3& normal);
};

} // namespace render
