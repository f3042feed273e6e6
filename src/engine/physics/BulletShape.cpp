/*
 * Turns a collider's plain shape into a Bullet shape and derives its sweep thickness and damping.
 * Sizes and radii go through extent(), so negative ones count by magnitude and tiny ones grow to
 * the minimum.
 */
#include "engine/physics/BulletShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Bullet misbehaves with shapes thinner than its margins; a millimetre is
// thinner than anything a designer means.
constexpr float kMinExtent = 0.001f;
constexpr float kBoxMargin = 0.04f;

float extent(float value) {
    return std::max(std::abs(value), kMinExtent);
}

} // namespace

std::unique_ptr<btCollisionShape> makeBulletShape(const ColliderShape& shape) {
    switch (shape.kind) {
    case ColliderShape::Kind::Box: {
        const btVector3 half(extent(shape.size.x) * 0.5f, extent(shape.size.y) * 0.5f,
                             extent(shape.size.z) * 0.5f);
        auto box = std::make_unique<btBoxShape>(half);
        // A box 0.05 thick has a half of 0.025 and gets a margin of 0.0125; from 0.16 upwards the
        // full 0.04 applies.
        box->setMargin(std::min(kBoxMargin, half[half.minAxis()] * 0.5f));
        return box;
    }
    case ColliderShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(extent(shape.radius));
    case ColliderShape::Kind::Capsule: {
        const float radius = extent(shape.radius);
        // Bullet's height leaves out the round caps: height 2 with radius 0.5 gives 1, and a
        // height below the diameter gives a sphere.
        const float cylinder = std::max(0.0f, shape.height - 2.0f * radius);
        if (shape.direction == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        if (shape.direction == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
    }
    return nullptr;
}

float thinnestHalf(const ColliderShape& shape) {
    if (shape.kind == ColliderShape::Kind::Box)
        return std::min({extent(shape.size.x), extent(shape.size.y), extent(shape.size.z)}) * 0.5f;
    return extent(shape.radius);
}

float bulletDamping(float drag, float step) {
    // Drag 2 at a step of 0.02 keeps 0.96 per step, about 0.13 over the 50 steps of a second, so
    // damping is about 0.87. The step must be above zero.
    const float kept = std::max(0.0f, 1.0f - std::max(drag, 0.0f) * step);
    return 1.0f - std::pow(kept, 1.0f / step);
}

} // namespace engine
