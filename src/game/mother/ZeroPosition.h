#pragma once

#include "engine/math/Math.h"

namespace game {

// A remembered position at the origin stands for none. The test allows for
// rounding, so a real point within 1e-5 of the origin also reads as none.
inline constexpr engine::Vec3 kZeroPosition{0.0f};

inline bool isZeroPosition(const engine::Vec3& position) {
    return glm::dot(position, position) < 1e-10f;
}

} // namespace game
