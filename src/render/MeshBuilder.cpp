#include "render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace render {

namespace {

using engine::Vec3;

// Round parts: a body's twelve segments round, a limb's or a hand's eight.
constexpr int kSegments = 12;
constexpr int kThinSegments = 8;
constexpr float kThin = 0.08f;
constexpr float kTile = 2.0f;
// A 50 m ground still splits into at most this many tiles a side.
constexpr int kMaxTiles = 32;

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
    // Tiles of two metres at most: the lamps light the corners, so a long wall
    // needs corners along it for its light to fall off.
    const auto tiles = [&](const Vec3& axis) {
        if (!placement.tiled) return 1;
        const float extent = glm::dot(size, glm::abs(axis)) * placement.scale;
        return std::clamp(static_cast<int>(std::ceil(extent / kTile)), 1, kMaxTiles);
    };
    // No structured bindings here: clang 14 cannot capture them in the lambda.
    for (const auto& face : faces) {
        const Vec3& normal = face[0];
        const Vec3& u = face[1];
        const Vec3& v = face[2];
        const int across = tiles(u);
        const int up = tiles(v);
        const auto corner = [&](int i, int j) {
            const float a = 2.0f * static_cast<float>(i) / static_cast<float>(across) - 1.0f;
            const float b = 2.0f * static_cast<float>(j) / static_cast<float>(up) - 1.0f;
            return (normal + u * a + v * b) * half;
        };
        for (int i = 0; i < across; ++i)
            for (int j = 0; j < up; ++j)
                for (const Vec3& p : {corner(i, j), corner(i + 1, j), corner(i + 1, j + 1),
                                      corner(i, j), corner(i + 1, j + 1), corner(i, j + 1)})
                    emit(p, normal, engine::Vec2(glm::dot(p, u), glm::dot(p, v)), placement);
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
    const int segments = radius * placement.scale < kThin ? kThinSegments : kSegments;
    addRevolved(segments, segments / 4, cap(-1.0f), placement);
    addRevolved(segments, segments / 4, cap(1.0f), placement);
    if (cylinder > 0.0f)
        addRevolved(
            segments, 1,
            [radius, cylinder](float t) { return Vec3(radius, (t - 0.5f) * cylinder, 0.0f); },
            placement);
}

template <class Profile>
void MeshBuilder::addRevolved(int segments, int bands, Profile profile,
                              const Placement& placement) {
    for (int band = 0; band < bands; ++band) {
        const Vec3 low = profile(static_cast<float>(band) / static_cast<float>(bands));
        const Vec3 high = profile(static_cast<float>(band + 1) / static_cast<float>(bands));
        for (int segment = 0; segment < segments; ++segment) {
            // One corner of the band: where it is, its normal, and its texture
            // place, metres round the ring and up the axis.
            struct Corner {
                Vec3 position;
                Vec3 normal;
                engine::Vec2 uv;
            };
            const auto at = [segments](const Vec3& ring, int step) {
                const float angle =
                    glm::two_pi<float>() * static_cast<float>(step) / static_cast<float>(segments);
                const float across = std::sqrt(std::max(1.0f - ring.z * ring.z, 0.0f));
                return Corner{Vec3(std::cos(angle) * ring.x, ring.y, -std::sin(angle) * ring.x),
                              Vec3(std::cos(angle) * across, ring.z, -std::sin(angle) * across),
                              engine::Vec2(angle * ring.x, ring.y)};
            };
            const Corner c0 = at(low, segment);
            const Corner c1 = at(low, segment + 1);
            const Corner c2 = at(high, segment + 1);
            const Corner c3 = at(high, segment);
            for (const Corner* c : {&c0, &c1, &c2, &c0, &c2, &c3})
                emit(c->position, c->normal, c->uv, placement);
        }
    }
}

void MeshBuilder::addBillboard(float size, const Vec3& right, const Vec3& up,
                               const Placement& placement) {
    // Wound as a box's face whose axes are `up` then `right`: it faces the eye.
    const Vec3 normal = glm::cross(up, right);
    const auto corner = [&](float a, float b) { return (up * a + right * b) * (0.5f * size); };
    for (const auto& [a, b] : {std::pair{-1.0f, -1.0f},
                               {1.0f, -1.0f},
                               {1.0f, 1.0f},
                               {-1.0f, -1.0f},
                               {1.0f, 1.0f},
                               {-1.0f, 1.0f}})
        emit(corner(a, b), normal, engine::Vec2(b + 1.0f, a + 1.0f) * 0.5f, placement);
}

std::size_t MeshBuilder::putTexturedLast() {
    return putLast(0, vertices_.size(),
                   [](const SceneVertex& corner) { return corner.texture >= 0.0f; });
}

void MeshBuilder::emit(const Vec3& local, const Vec3& normal, engine::Vec2 uv,
                       const Placement& placement) {
    vertices_.push_back(
        {placement.position + placement.rotation * ((placement.center + local) * placement.scale),
         placement.rotation * normal, placement.color, placement.emissive, uv, placement.texture});
}

} // namespace render
