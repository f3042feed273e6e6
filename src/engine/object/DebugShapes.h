#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace engine {

// Lines in world space that components add for the debug view, which draws
// them over the frame. Gathered only while the view is on.
class DebugShapes {
public:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    void line(const Vec3& from, const Vec3& to, const Color& color);
    // A horizontal circle around `centre`.
    void circle(const Vec3& centre, float radius, const Color& color);
    // A horizontal fan from `origin` along `forward`, `halfAngle` degrees to
    // each side, `reach` long.
    void fan(const Vec3& origin, const Vec3& forward, float halfAngle, float reach,
             const Color& color);
    // Three short axis lines through `point`.
    void cross(const Vec3& point, float size, const Color& color);
    // The edges of a box of `size` around `centre` in a frame turned by `rotation`.
    void box(const Vec3& centre, const Quat& rotation, const Vec3& size, const Color& color);

    const std::vector<Line>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

} // namespace engine
