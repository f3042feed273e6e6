/*
 * Builds rotations that face a direction and turns one rotation towards another in limited steps,
 * measuring the whole angle first and then slerping by the share the step allows.
 */
#include "engine/math/Rotation.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
const Vec3 kWorldUp{0.0f, 1.0f, 0.0f};
const Vec3 kRight{1.0f, 0.0f, 0.0f};
} // namespace

Quat lookRotation(const Vec3& direction) {
    const float length = glm::length(direction);
    if (length < 1e-6f) return kIdentity;
    const Vec3 forward = direction / length;
    const Vec3 side = glm::cross(kWorldUp, forward);
    // A vertical direction leaves no side vector to normalize. A positive turn about +X carries +Z
    // down, so looking up takes minus 90 degrees.
    if (glm::length(side) < 1e-6f)
        return glm::angleAxis(forward.y > 0.0f ? -glm::half_pi<float>() : glm::half_pi<float>(),
                              kRight);
    const Vec3 right = glm::normalize(side);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

float angleBetween(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, so the sign is dropped.
    const float k = std::abs(glm::dot(a, b));
    if (k > 0.999999f) return 0.0f;
    return glm::degrees(2.0f * std::acos(std::min(k, 1.0f)));
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    // Also keeps the division below from dividing by zero.
    if (angle == 0.0f) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

} // namespace engine
