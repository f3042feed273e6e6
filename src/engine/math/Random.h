#pragma once

#include "engine/math/Math.h"

#include <random>

namespace engine {

// A point inside the unit sphere, every point as likely as any other.
inline Vec3 randomInsideUnitSphere(std::mt19937& random) {
    std::uniform_real_distribution<float> axis(-1.0f, 1.0f);
    for (;;) {
        const Vec3 p{axis(random), axis(random), axis(random)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

} // namespace engine
