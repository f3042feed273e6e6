#include "engine/navigation/NavMesh.h"

#include "engine/navigation/DetourMesh.h"
#include "engine/navigation/NavMeshSurface.h"

#include <algorithm>

namespace engine {

std::optional<Vec3> NavMesh::nearestPoint(const Vec3& point, float reach) const {
    if (!(reach >= 0.0f)) return std::nullopt;
    const auto found = locate(point, Vec3(reach));
    if (!found || glm::distance(found->point.position, point) > reach) return std::nullopt;
    return found->point.position;
}

std::optional<NavMesh::Location> NavMesh::locate(const Vec3& point, const Vec3& halfExtents) const {
    std::optional<Location> best;
    for (NavMeshSurface* surface : surfaces_) {
        const auto found = surface->mesh()->nearest(point, halfExtents);
        if (found && (!best || glm::distance(found->position, point) <
                                   glm::distance(best->point.position, point)))
            best = Location{surface, *found};
    }
    return best;
}

void NavMesh::add(NavMeshSurface& surface) {
    if (std::find(surfaces_.begin(), surfaces_.end(), &surface) == surfaces_.end())
        surfaces_.push_back(&surface);
}

void NavMesh::remove(NavMeshSurface& surface) {
    std::erase(surfaces_, &surface);
}

} // namespace engine
