/*
 * Wraps one Detour mesh and its query object, turning status codes and output arrays into
 * optionals and vectors. A mesh comes only from create, which hands the data over to Detour and
 * sets up the query. A caller first turns a position into a NavPoint, then finds a corridor of
 * polygons between two of them, and then asks for corners or moves along the surface. Failed
 * queries come back as an empty result or as the starting position, not as an error.
 */
#include "engine/navigation/DetourMesh.h"

#include <recastnavigation/DetourAlloc.h>
#include <type_traits>
#include <utility>

namespace engine {

// Arrays of NavPolygon go straight to Detour as arrays of dtPolyRef, so both must be one type; a
// different reference width stops the build here.
static_assert(std::is_same_v<NavPolygon, dtPolyRef>);

namespace {

// Sizes both the query's node pool and the array nearestReachable fills, so the two limits change
// together.
constexpr int kSearchNodes = 2048;
// A longer path is cut, keeping the part next to the start, and still counts as success.
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxVisited = 16;
constexpr float kEveryPolygon = 1.0e5f;

// Relies on x, y and z lying next to each other as floats; the output arguments written through
// &v.x below rely on it too.
const float* raw(const Vec3& v) {
    return &v.x;
}

std::uint64_t nextMeshId() {
    static std::uint64_t counter = 0;
    return ++counter;
}

} // namespace

DetourMesh::DetourMesh() : id_(nextMeshId()) {
}

std::unique_ptr<DetourMesh> DetourMesh::create(unsigned char* data, int size, Refusal& refusal) {
    std::unique_ptr<DetourMesh> result(new DetourMesh());
    result->mesh_ = dtAllocNavMesh();
    if (!result->mesh_) {
        dtFree(data);
        refusal = Refusal("out of memory for the navigation mesh");
        return nullptr;
    }
    // With DT_TILE_FREE_DATA the mesh owns `data` once init succeeds. Until then it is still ours,
    // so both failures up to here free it by hand.
    if (dtStatusFailed(result->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        refusal = Refusal("Detour refused the navigation mesh data");
        return nullptr;
    }
    result->query_ = dtAllocNavMeshQuery();
    if (!result->query_ || dtStatusFailed(result->query_->init(result->mesh_, kSearchNodes))) {
        // No dtFree here: destroying `result` frees the mesh, and the data with it. A second free
        // would corrupt the heap.
        refusal = Refusal("Detour could not set up queries on the navigation mesh");
        return nullptr;
    }
    return result;
}

DetourMesh::~DetourMesh() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

int DetourMesh::polygonCount() const {
    // The mesh is initialised from a single block of data, so tile 0 is all of it. as_const picks
    // the const getTile, the only overload Detour makes public.
    const dtMeshTile* tile = std::as_const(*mesh_).getTile(0);
    return tile && tile->header ? tile->header->polyCount : 0;
}

// A view into the tile's own memory, valid only while this mesh lives.
std::span<const unsigned char> DetourMesh::bytes() const {
    const dtMeshTile* tile = std::as_const(*mesh_).getTile(0);
    if (!tile || !tile->data) return {};
    return {tile->data, static_cast<std::size_t>(tile->dataSize)};
}

std::optional<NavPoint> DetourMesh::nearest(const Vec3& point, const Vec3& halfExtents) const {
    NavPoint found;
    // Success with polygon 0 means nothing was in the box.
    const dtStatus status = query_->findNearestPoly(raw(point), raw(halfExtents), &filter_,
                                                    &found.polygon, &found.position.x);
    if (dtStatusFailed(status) || found.polygon == 0) return std::nullopt;
    return found;
}

std::vector<NavPolygon> DetourMesh::findPath(const NavPoint& start, const NavPoint& goal) const {
    std::vector<NavPolygon> path(kMaxPathPolygons);
    int count = 0;
    const dtStatus status =
        query_->findPath(start.polygon, goal.polygon, raw(start.position), raw(goal.position),
                         &filter_, path.data(), &count, kMaxPathPolygons);
    // An unreachable goal is not a failure to Detour: it reports success with a partial path. Only
    // a real failure, such as an invalid polygon, empties the result.
    if (dtStatusFailed(status)) count = 0;
    path.resize(static_cast<std::size_t>(count));
    return path;
}

// Collects the polygons connected to the start, takes the point of each that is closest to
// `target`, and keeps the best. The start is the first candidate, so the result is never farther
// from `target` than the start, and a failed search returns the start itself.
NavPoint DetourMesh::nearestReachable(const NavPoint& start, const Vec3& target) const {
    std::vector<NavPolygon> reachable(kSearchNodes);
    int count = 0;
    // A circle wider than any level takes in every polygon connected to the start.
    const dtStatus status =
        query_->findPolysAroundCircle(start.polygon, raw(start.position), kEveryPolygon, &filter_,
                                      reachable.data(), nullptr, nullptr, &count, kSearchNodes);
    NavPoint best = start;
    if (dtStatusFailed(status)) return best;
    float bestDistance = glm::distance(start.position, target);
    for (int i = 0; i < count; ++i) {
        Vec3 closest;
        if (dtStatusFailed(query_->closestPointOnPoly(reachable[static_cast<std::size_t>(i)],
                                                      raw(target), &closest.x, nullptr)))
            continue;
        const float distance = glm::distance(closest, target);
        // Ties keep the earlier find: with the start 10 away and polygons at 6, 4 and 4, the first
        // 4 wins.
        if (distance >= bestDistance) continue;
        bestDistance = distance;
        best = {reachable[static_cast<std::size_t>(i)], closest};
    }
    return best;
}

std::vector<Vec3> DetourMesh::straightPath(const Vec3& from, const Vec3& to,
                                           const std::vector<NavPolygon>& corridor,
                                           int maxCorners) const {
    // `maxCorners` must be at least 1, since the address of the first element is taken below.
    // Detour writes three floats per corner, which fill the Vec3s in turn.
    std::vector<Vec3> corners(static_cast<std::size_t>(maxCorners));
    int count = 0;
    const dtStatus status = query_->findStraightPath(
        raw(from), raw(to), corridor.data(), static_cast<int>(corridor.size()), &corners[0].x,
        nullptr, nullptr, &count, maxCorners);
    if (dtStatusFailed(status)) count = 0;
    corners.resize(static_cast<std::size_t>(count));
    return corners;
}

// The height of the returned point is not fitted to the surface; heightAt gives that for a
// polygon. Whatever `visited` held before is overwritten.
Vec3 DetourMesh::moveAlong(NavPolygon start, const Vec3& from, const Vec3& to,
                           std::vector<NavPolygon>& visited) const {
    Vec3 reached = from;
    visited.resize(kMaxVisited);
    int count = 0;
    const dtStatus status = query_->moveAlongSurface(
        start, raw(from), raw(to), &filter_, &reached.x, visited.data(), &count, kMaxVisited);
    if (dtStatusFailed(status)) {
        // Position and polygons must agree: no movement goes with no polygons crossed.
        visited.clear();
        return from;
    }
    visited.resize(static_cast<std::size_t>(count));
    return reached;
}

std::optional<float> DetourMesh::heightAt(NavPolygon polygon, const Vec3& point) const {
    float height = 0.0f;
    // Fails when the polygon is invalid or the point lies outside it seen from above.
    if (dtStatusFailed(query_->getPolyHeight(polygon, raw(point), &height))) return std::nullopt;
    return height;
}

std::vector<Vec3> DetourMesh::edges() const {
    std::vector<Vec3> ends;
    const dtNavMesh& mesh = *mesh_;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // Off-mesh connections are links between two points, not surfaces, so they have no
            // outline to draw.
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            for (int v = 0; v < poly.vertCount; ++v) {
                const float* a = &tile->verts[poly.verts[v] * 3];
                // Vertices are float triples, so vertex 5 starts at float 15. The modulo closes
                // the outline: in a quad, v = 3 pairs with (3 + 1) % 4 = 0. An edge shared by two
                // polygons is emitted by both.
                const float* b = &tile->verts[poly.verts[(v + 1) % poly.vertCount] * 3];
                ends.emplace_back(a[0], a[1], a[2]);
                ends.emplace_back(b[0], b[1], b[2]);
            }
        }
    }
    return ends;
}

} // namespace engine
