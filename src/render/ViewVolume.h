#pragma once

#include "engine/math/Math.h"

#include <array>

namespace render {

// What a view can show: the six planes of its frustum, facing in, each
// measuring metres. One made without a view holds everything.
class ViewVolume {
public:
    ViewVolume() = default;
    explicit ViewVolume(const glm::mat4& viewProjection);

    // Whether a sphere lies wholly outside the view.
    bool outside(const engine::Vec3& center, float radius) const;
    // Whether a sphere lies across the near or the far plane, where what it
    // holds is clipped.
    bool crossesEnds(const engine::Vec3& center, float radius) const;

private:
    float distance(int plane, const engine::Vec3& point) const;

    bool bounded_ = false;
    // The near and the far plane, then left, right, bottom and top.
    std::array<glm::vec4, 6> planes_{};
};

} // namespace render
