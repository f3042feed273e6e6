#include "engine/math/Euler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

const Vec3 kUp{0.0f, 1.0f, 0.0f};
const Vec3 kRight{1.0f, 0.0f, 0.0f};
const Vec3 kForward{0.0f, 0.0f, 1.0f};

double degrees(double radians) {
    const double result = radians * 180.0 / std::numbers::pi;
    return result == -180.0 ? 180.0 : result;
}

} // namespace

Quat fromEulerDegrees(const Vec3& d) {
    return glm::angleAxis(glm::radians(d.y), kUp) * glm::angleAxis(glm::radians(d.x), kRight) *
           glm::angleAxis(glm::radians(d.z), kForward);
}

Vec3 toEulerDegrees(const Quat& rotation) {
    // Rows of yaw * pitch * roll: m[1][2] = -sin(pitch), and yaw and roll
    // come from the column and row it leaves when cos(pitch) is not zero.
    const glm::dmat3 m = glm::mat3_cast(glm::dquat(glm::normalize(rotation)));
    const auto at = [&m](int row, int column) { return m[column][row]; };
    const double sinPitch = std::clamp(-at(1, 2), -1.0, 1.0);
    const double pitch = std::asin(sinPitch);
    if (std::abs(sinPitch) > 0.9999999) {
        const double yaw =
            sinPitch > 0 ? std::atan2(at(0, 1), at(0, 0)) : std::atan2(-at(0, 1), at(0, 0));
        return Vec3(degrees(pitch), degrees(yaw), 0.0f);
    }
    return Vec3(degrees(pitch), degrees(std::atan2(at(0, 2), at(2, 2))),
                degrees(std::atan2(at(1, 0), at(1, 1))));
}

} // namespace engine
