#pragma once

// A built navigation mesh and the queries on it; navigation sources only.

#include "engine/math/Math.h"
#include "engine/navigation/NavPoint.h"
#include "engine/refusal/Refusal.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <span>
#include <vector>

namespace engine {

class DetourMesh {
public:
    // Takes the bytes dtCreateNavMeshData made; null with `refusal` set when
    // Detour refuses them.
    static std::unique_ptr<DetourMesh> create(unsigned char* data, int size, Refusal& refusal);
    ~DetourMesh();
    DetourMesh(const DetourMesh&) = delete;
    DetourMesh& operator=(const DetourMesh&) = delete;

    // Unique among the meshes of a run, in the order they were made; a mesh
    // never changes once made, so what was found on it holds while it lives.
    std::uint64_t id() const { return id_; }
    int polygonCount() const;
    // The mesh as Detour keeps it, to be written down and created again.
    std::span<const unsigned char> bytes() const;
    // The nearest point within the box of `halfExtents` around `point`, any area.
    std::optional<NavPoint> nearest(const Vec3& point, const Vec3& halfExtents) const;
    // The polygons from `start` to `goal`'s, or to the one nearest it when
    // it cannot be reached; empty when there is no way at all.
    std::vector<NavPolygon> findPath(const NavPoint& start, const NavPoint& goal) const;
    // The point nearest `target` of all that can be walked to from `start`.
    NavPoint nearestReachable(const NavPoint& start, const Vec3& target) const;
    // The corners of the straight path through `corridor`, `from` first.
    std::vector<Vec3> straightPath(const Vec3& from, const Vec3& to,
                                   const std::vector<NavPolygon>& corridor, int maxCorners) const;
    // Slides from `from` towards `to` over the surface, stopping at its
    // edges; the polygons crossed, in order, go to `visited`.
    Vec3 moveAlong(NavPolygon start, const Vec3& from, const Vec3& to,
                   std::vector<NavPolygon>& visited) const;
    std::optional<float> heightAt(NavPolygon polygon, const Vec3& point) const;
    // Every polygon's edges as pairs of points, for drawing the mesh.
    std::vector<Vec3> edges() const;

    // The library's own query, for benchmarks that compare against it.
    const dtNavMeshQuery& query() const { return *query_; }
    const dtQueryFilter& filter() const { return filter_; }

private:
    DetourMesh();

    std::uint64_t id_;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtQueryFilter filter_;
};

} // namespace engine
