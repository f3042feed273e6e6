#pragma once

#include "engine/math/Math.h"
#include "engine/navigation/NavPoint.h"

#include <optional>
#include <vector>

namespace engine {

class NavMeshSurface;

// The navigation meshes of the running scenes, as one.
class NavMesh {
public:
    // Where on which surface a point lies.
    struct Location {
        NavMeshSurface* surface;
        NavPoint point;
    };

    // The nearest point of any mesh within `reach` of `point`, any area.
    std::optional<Vec3> nearestPoint(const Vec3& point, float reach) const;
    // The nearest mesh point within the box of `halfExtents` around `point`.
    std::optional<Location> locate(const Vec3& point, const Vec3& halfExtents) const;
    // The corners of the straight walk from the mesh point nearest `from` to
    // the reachable point nearest `to`, both looked for within `reach`;
    // empty when `from` is on no mesh.
    std::vector<Vec3> path(const Vec3& from, const Vec3& to, const Vec3& reach) const;

private:
    friend class NavMeshSurface;

    void add(NavMeshSurface& surface);
    void remove(NavMeshSurface& surface);

    std::vector<NavMeshSurface*> surfaces_;
};

} // namespace engine
