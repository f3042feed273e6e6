#pragma once

#include "engine/math/Math.h"

#include <algorithm>

namespace app {

// Distances on the floor plan, heights left out.
inline float flatDistance(const engine::Vec3& a, const engine::Vec3& b) {
    return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

// From `point` to the nearest point of the segment from `a` to `b`.
inline float segmentDistance(const engine::Vec3& point, const engine::Vec3& a,
                             const engine::Vec3& b) {
    const engine::Vec2 p(point.x, point.z), u(a.x, a.z), v(b.x, b.z);
    const engine::Vec2 along = v - u;
    const float length = glm::dot(along, along);
    const float t = length > 0.0f ? std::clamp(glm::dot(p - u, along) / length, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (u + along * t));
}

} // namespace app
