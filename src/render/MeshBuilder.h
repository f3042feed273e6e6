#pragma once

#include "engine/math/Math.h"
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace render {

// One corner of a lit triangle, in world space.
struct SceneVertex {
    engine::Vec3 position;
    engine::Vec3 normal;
    engine::Color color;
    float emissive;
    // Metres along the surface, where its texture repeats once a metre.
    engine::Vec2 uv;
    // The texture array's layer, below 0 for none.
    float texture;
    // What the scene's lamps add to the light here.
    engine::Vec3 lamps{0.0f};
};

// Where a shape stands and how it looks.
struct Placement {
    engine::Vec3 position{0.0f};
    engine::Quat rotation = engine::kIdentity;
    // The shape's centre in the object's own frame.
    engine::Vec3 center{0.0f};
    engine::Color color{1.0f};
    float emissive = 0.0f;
    float texture = -1.0f;
    // Scales the shape about the object's origin.
    float scale = 1.0f;
    // A box's faces cut into tiles, for lamps that light their corners.
    bool tiled = false;
};

// Appends boxes, spheres and capsules as triangles in world space, wound
// counter-clockwise seen from outside.
class MeshBuilder {
public:
    void add(const engine::ColliderShape& shape, const Placement& placement);
    void addBox(const engine::Vec3& size, const Placement& placement);
    void addSphere(float radius, const Placement& placement);
    // Along local y; `height` from cap to cap.
    void addCapsule(float radius, float height, const Placement& placement);
    // A square of `size` around the placement's centre, spread along the
    // eye's `right` and `up` (unit vectors, in the placement's frame), facing the eye.
    void addBillboard(float size, const engine::Vec3& right, const engine::Vec3& up,
                      const Placement& placement);

    const std::vector<SceneVertex>& vertices() const { return vertices_; }
    std::vector<SceneVertex>& vertices() { return vertices_; }
    std::size_t triangles() const { return vertices_.size() / 3; }
    // Moves the textured triangles behind the others, keeping each side's
    // order; how many vertices come before them.
    std::size_t putTexturedLast();
    // Moves the triangles from `first` up to `last` that `behind` picks
    // behind the others there, keeping each side's order; where they begin.
    template <class Picks> std::size_t putLast(std::size_t first, std::size_t last, Picks behind);
    void clear() { vertices_.clear(); }

private:
    // A ring-and-band surface of revolution around local y, `segments` round:
    // `profile(t)` for t in 0..1 from the bottom to the top gives (radius,
    // height, normal's y).
    template <class Profile>
    void addRevolved(int segments, int bands, Profile profile, const Placement& placement);
    void emit(const engine::Vec3& local, const engine::Vec3& normal, engine::Vec2 uv,
              const Placement& placement);

    std::vector<SceneVertex> vertices_;
    std::vector<SceneVertex> behind_;
};

template <class Picks>
std::size_t MeshBuilder::putLast(std::size_t first, std::size_t last, Picks behind) {
    behind_.clear();
    std::size_t kept = first;
    for (std::size_t i = first; i < last; i += 3) {
        if (behind(vertices_[i])) {
            behind_.insert(behind_.end(), vertices_.begin() + static_cast<std::ptrdiff_t>(i),
                           vertices_.begin() + static_cast<std::ptrdiff_t>(i + 3));
            continue;
        }
        for (std::size_t k = 0; k < 3; ++k)
            vertices_[kept + k] = vertices_[i + k];
        kept += 3;
    }
    std::copy(behind_.begin(), behind_.end(),
              vertices_.begin() + static_cast<std::ptrdiff_t>(kept));
    return kept;
}

} // namespace render
