/*
 * Breaks each debug shape down into straight world-space lines, all of them stored through line()
 * in one list. Curves become short chords and boxes become their edges, so whatever draws the list
 * needs to handle nothing but lines. The list grows until clear() is called.
 */
#include "engine/object/DebugShapes.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

constexpr int kCircleSegments = 32;

// Turns v about the y axis and leaves its height alone. A quarter turn takes (0, 0, 1) to (1, 0,
// 0).
Vec3 turnedAboutUp(const Vec3& v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

} // namespace

void DebugShapes::line(const Vec3& from, const Vec3& to, const Color& color) {
    lines_.push_back({from, to, color});
}

void DebugShapes::circle(const Vec3& centre, float radius, const Color& color) {
    // 32 chords of 11.25 degrees each; the last one ends at the full turn, which closes the
    // circle.
    const float step = glm::two_pi<float>() / kCircleSegments;
    for (int i = 0; i < kCircleSegments; ++i) {
        const float a = step * static_cast<float>(i);
        const float b = a + step;
        line(centre + radius * Vec3(std::cos(a), 0.0f, std::sin(a)),
             centre + radius * Vec3(std::cos(b), 0.0f, std::sin(b)), color);
    }
}

void DebugShapes::fan(const Vec3& origin, const Vec3& forward, float halfAngle, float reach,
                      const Color& color) {
    const Vec3 flat(forward.x, 0.0f, forward.z);
    // A forward that points straight up or down has no horizontal direction, and normalizing it
    // would divide by zero, so nothing is drawn.
    if (glm::dot(flat, flat) < 1e-12f) return;
    const Vec3 ahead = glm::normalize(flat) * reach;
    const float half = glm::radians(halfAngle);
    // Keeps the chords about as long in angle as a circle's: a half angle of 50 degrees gives 8.9,
    // cut to 8 chords of 12.5 degrees. Narrow fans still get two, so the arc has a point in the
    // middle.
    const int segments = std::max(2, static_cast<int>(kCircleSegments * half / glm::pi<float>()));
    Vec3 previous = origin + turnedAboutUp(ahead, -half);
    line(origin, previous, color);
    for (int i = 1; i <= segments; ++i) {
        const float a = -half + 2.0f * half * static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 next = origin + turnedAboutUp(ahead, a);
        line(previous, next, color);
        previous = next;
    }
    line(origin, previous, color);
}

void DebugShapes::cross(const Vec3& point, float size, const Color& color) {
    const float h = size * 0.5f;
    line(point - Vec3(h, 0, 0), point + Vec3(h, 0, 0), color);
    line(point - Vec3(0, h, 0), point + Vec3(0, h, 0), color);
    line(point - Vec3(0, 0, h), point + Vec3(0, 0, h), color);
}

void DebugShapes::box(const Vec3& centre, const Quat& rotation, const Vec3& size,
                      const Color& color) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of the index choose the side in x, y and z: corner 5 is +x, -y, +z.
        // Scaling comes before the rotation, so size is measured along the box's own axes.
        const Vec3 sign((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        corners[static_cast<std::size_t>(i)] = centre + rotation * (sign * size);
    }
    // Each edge joins two corners that differ in one axis bit.
    for (int i = 0; i < 8; ++i)
        for (int bit = 1; bit < 8; bit <<= 1)
            if ((i & bit) == 0)
                line(corners[static_cast<std::size_t>(i)],
                     corners[static_cast<std::size_t>(i | bit)], color);
}

} // namespace engine
