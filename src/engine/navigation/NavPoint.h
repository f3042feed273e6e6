#pragma once

#include "engine/math/Math.h"

#include <cstdint>

namespace engine {

// A polygon of a navigation mesh by its number; 0 is none.
using NavPolygon = std::uint32_t;

// A point on a navigation mesh and the polygon it lies on.
struct NavPoint {
    NavPolygon polygon = 0;
    Vec3 position{0.0f};

    bool operator==(const NavPoint&) const = default;
};

} // namespace engine
