#pragma once

#include "engine/math/Math.h"

namespace engine {

// The dimensions of one collider in its own frame, as the designer gave them.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vec3 size{1.0f};     // box: edge lengths
    float radius = 0.5f; // sphere and capsule
    float height = 2.0f; // capsule: end to end, caps included
    int direction = 1;   // capsule axis: 0 x, 1 y, 2 z

    bool operator==(const ColliderShape&) const = default;
};

} // namespace engine
