/*
 * Searches the registered surfaces one by one for the mesh point closest to a position; point
 * lookups and the start of a path both go through that search. The list holds plain pointers, so a
 * surface has to be removed before it is destroyed.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/DetourMesh.h"
#include "engine/navigation/NavMeshSurface.h"

#include <algorithm>

namespace engine {

namespace {

// Far more than any walk through one scene turns.
constexpr int kMaxCorners = 256;

} // namespace

std::optional<Vec3> NavMesh::nearestPoint(const Vec3& point, float reach) const {
    // Written as a negation so that a NaN reach is turned away along with a negative one.
    if (!(reach >= 0.0f)) return std::nullopt;
    const auto found = locate(point, Vec3(reach));
    // The corners of the search box lie further off than `reach`: about 1.73 away for a reach of
    // 1.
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

std::vector<Vec3> NavMesh::path(const Vec3& from, const Vec3& to, const Vec3& reach) const {
    const auto start = locate(from, reach);
    if (!start) return {};
    const DetourMesh& mesh = *start->surface->mesh();
    // The goal is sought on the start's surface alone, since a corridor cannot cross from one mesh
    // to another.
    const auto goal = mesh.nearest(to, reach);
    const NavPoint end = goal ? *goal : mesh.nearestReachable(start->point, to);
    const auto corridor = mesh.findPath(start->point, end);
    if (corridor.empty()) return {};
    return mesh.straightPath(start->point.position, end.position, corridor, kMaxCorners);
}

void NavMesh::add(NavMeshSurface& surface) {
    if (std::find(surfaces_.begin(), surfaces_.end(), &surface) == surfaces_.end())
        surfaces_.push_back(&surface);
}

void NavMesh::remove(NavMeshSurface& surface) {
    std::erase(surfaces_, &surface);
}

} // namespace engine
