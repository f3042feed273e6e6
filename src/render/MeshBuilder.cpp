#include "render/MeshBuilder.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace render {

namespace {

using engine::Vec3;

constexpr int kSegments = 16;

// A capsule's axis from its collider's direction: 0 x, 1 y, 2 z.
engine::Quat axisTurn(int direction) {
    if (direction == 0) return glm::angleAxis(glm::half_pi<float>(), Vec3(0.0f, 0.0f, -1.0f));
    if (direction == 2) return glm::angleAxis(glm::half_pi<float>(), Vec3(1.0f, 0.0f, 0.0f));
    return engine::kIdentity;
}

} // namespace

void MeshBuilder::add(const engine::ColliderShape& shape, const Placement& placement) {
    switch (shape.kind) {
    case engine::ColliderShape::Kind::Box:
        addBox(shape.size, placement);
        break;
    case engine::ColliderShape::Kind::Sphere:
        addSphere(shape.radius, placement);
        break;
    case engine::ColliderShape::Kind::Capsule: {
        Placement turned = placement;
        turned.rotation = placement.rotation * axisTurn(shape.direction);
        turned.center = glm::inverse(axisTurn(shape.direction)) * placement.center;
        addCapsule(shape.radius, shape.height, turned);
        break;
    }
    }
}

void MeshBuilder::addBox(const Vec3& size, const Placement& placement) {
    const Vec3 half = size * 0.5f;
    // Each face: its normal and two axes whose cross product is the normal.
    const std::array<std::array<Vec3, 3>, 6> faces{{
        {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)},
        {Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 1, 0)},
        {Vec3(0, 1, 0), Vec3(0, 0, 1), Vec3(1, 0, 0)},
        {Vec3(0, -1, 0), Vec3(1, 0, 0), Vec3(0, 0, 1)},
        {Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(0, 1, 0)},
        {Vec3(0, 0, -1), Vec3(0, 1, 0), Vec3(1, 0, 0)},
    }};
    for (const auto& face : faces) {
        const Vec3& normal = face[0];
        const auto corner = [&](float a, float b) {
            return (normal + face[1] * a + face[2] * b) * half;
        };
        for (const Vec3& p : {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, -1),
                              corner(1, 1), corner(-1, 1)})
            emit(p, normal, placement);
    }
}

void MeshBuilder::addSphere(float radius, const Placement& placement) {
    addCapsule(radius, 2.0f * radius, placement);
}

void MeshBuilder::addCapsule(float radius, float height, const Placement& placement) {
    const float cylinder = std::max(height - 2.0f * radius, 0.0f);
    // A cap from the bottom up; `side` is -1 for the lower one, 1 for the upper.
    const auto cap = [radius, cylinder](float side) {
        return [=](float t) {
            const float angle = side * glm::half_pi<float>() * (side < 0.0f ? 1.0f - t : t);
            return Vec3(radius * std::cos(angle), radius * std::sin(angle) + side * 0.5f * cylinder,
                        std::sin(angle));
        };
    };
    addRevolved(kSegments / 4, cap(-1.0f), placement);
    addRevolved(kSegments / 4, cap(1.0f), placement);
    if (cylinder > 0.0f)
        addRevolved(
            1, [radius, cylinder](float t) { return Vec3(radius, (t - 0.5f) * cylinder, 0.0f); },
            placement);
}

template <class Profile>
void MeshBuilder::addRevolved(int bands, Profile profile, const Placement& placement) {
    for (int band = 0; band < bands; ++band) {
        const Vec3 low = profile(static_cast<float>(band) / static_cast<float>(bands));
        const Vec3 high = profile(static_cast<float>(band + 1) / static_cast<float>(bands));
        for (int segment = 0; segment < kSegments; ++segment) {
            const auto at = [&](const Vec3& ring, int step, Vec3& normal) {
                const float angle = glm::two_pi<float>() * static_cast<float>(step) / kSegments;
                const float across = std::sqrt(std::max(1.0f - ring.z * ring.z, 0.0f));
                normal = Vec3(std::cos(angle) * across, ring.z, -std::sin(angle) * across);
                return Vec3(std::cos(angle) * ring.x, ring.y, -std::sin(angle) * ring.x);
            };
            Vec3 n0, n1, n2, n3;
            const Vec3 p0 = at(low, segment, n0);
            const Vec3 p1 = at(low, segment + 1, n1);
            const Vec3 p2 = at(high, segment + 1, n2);
            const Vec3 p3 = at(high, segment, n3);
            emit(p0, n0, placement);
            emit(p1, n1, placement);
            emit(p2, n2, placement);
            emit(p0, n0, placement);
            emit(p2, n2, placement);
            emit(p3, n3, placement);
        }
    }
}

void MeshBuilder::emit(const Vec3& local, const Vec3& normal, const Placement& placement) {
    vertices_.push_back({placement.position + placement.rotation * (placement.center + local),
                         placement.rotation * normal, placement.color, placement.emissive});
}

} // namespace render
