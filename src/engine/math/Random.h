#pragma once

#include "engine/math/Math.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <type_traits>

namespace engine {

// Numbers drawn from the game's generators. The standard library's
// distributions may draw differently in each library (the browser build's
// libc++ picks its whole numbers otherwise than the desktop's libstdc++), so
// the game draws through these instead: the desktop library's own ways, the
// same on every build from the same seed.

// A whole number from `low` to `high`, both in, each as likely: the generator's
// 32 bits scaled by a multiply, the few that would favour some rejected (Lemire).
template <class Int> Int randomBetween(std::mt19937& random, Int low, Int high) {
    using Unsigned = std::make_unsigned_t<Int>;
    const auto span =
        static_cast<std::uint32_t>(static_cast<Unsigned>(high) - static_cast<Unsigned>(low) + 1u);
    std::uint64_t product = std::uint64_t{random()} * span;
    auto rest = static_cast<std::uint32_t>(product);
    if (rest < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (rest < threshold) {
            product = std::uint64_t{random()} * span;
            rest = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<Int>(static_cast<Unsigned>(product >> 32) + static_cast<Unsigned>(low));
}

// A number from `low` up to, not including, `high`: the generator's 32 bits as a fraction.
inline float randomBetween(std::mt19937& random, float low, float high) {
    float unit = static_cast<float>(random()) / 4294967296.0f;
    if (unit >= 1.0f) unit = std::nextafter(1.0f, 0.0f);
    return unit * (high - low) + low;
}

// A point inside the unit sphere, every point as likely as any other.
inline Vec3 randomInsideUnitSphere(std::mt19937& random) {
    for (;;) {
        const Vec3 p{randomBetween(random, -1.0f, 1.0f), randomBetween(random, -1.0f, 1.0f),
                     randomBetween(random, -1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

} // namespace engine
