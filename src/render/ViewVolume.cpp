/*
 * Tests spheres against the six planes taken from a view-projection matrix; without a matrix
 * nothing is outside and nothing crosses.
 */
#include "render/ViewVolume.h"

#include <cmath>

namespace render {

ViewVolume::ViewVolume(const glm::mat4& m) : bounded_(true) {
    // Each plane is a sum of the matrix's rows, which clip space holds within -w..w.
    const auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    planes_ = {row(3) + row(2), row(3) - row(2), row(3) + row(0),
               row(3) - row(0), row(3) + row(1), row(3) - row(1)};
    // Dividing by the normal's length makes plane distances comparable with a sphere's radius.
    for (glm::vec4& plane : planes_)
        plane /= glm::length(engine::Vec3(plane));
}

float ViewVolume::distance(int plane, const engine::Vec3& point) const {
    return glm::dot(planes_[static_cast<std::size_t>(plane)], glm::vec4(point, 1.0f));
}

bool ViewVolume::outside(const engine::Vec3& center, float radius) const {
    if (!bounded_) return false;
    // Being behind one plane is enough. A sphere just off a corner of the frustum may be behind
    // none and still counts as seen, which costs a draw but loses nothing.
    for (int plane = 0; plane < 6; ++plane)
        if (distance(plane, center) < -radius) return true;
    return false;
}

bool ViewVolume::crossesEnds(const engine::Vec3& center, float radius) const {
    return bounded_ &&
           (std::abs(distance(0, center)) < radius || std::abs(distance(1, center)) < radius);
}

} // namespace render
