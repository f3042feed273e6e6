/*
 * Turns solid boxes into a Detour mesh by way of Recast's voxels. The boxes' surfaces are
 * rasterised into columns of spans and their insides filled, then spans an agent cannot use are
 * filtered out, and what is left is cut into regions, outlines and polygons that Detour packs into
 * one block of bytes. Each stage reads what the one before it made, so their order is fixed.
 * checkGrid and build measure the grid with the same two functions and therefore agree on which
 * sizes are refused. A failing stage ends the build with a null mesh and a Refusal, and the owning
 * pointers free whatever Recast had allocated by then.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include "engine/navigation/DetourMesh.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSettings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>
#include <vector>

namespace engine {

namespace {

// A house floor at 0.1 m is a few hundred cells a side; a hundred metres
// square at 0.1 m builds in well under a second, four times it in several.
constexpr long long kMaxCells = 1024LL * 1024LL;
// Recast keeps the lowest 8191 cells of a column, but counts the rest in ints first.
constexpr double kMaxLayers = 1e6;
// Detour's query filter passes a polygon only if it shares a flag with the filter's mask, so one
// left with no flags could never be walked on.
constexpr unsigned short kWalkableFlag = 1;

// Keeps Recast's last error, so a failed build can say why.
class BuildContext : public rcContext {
public:
    // `true` turns logging on; with it off, rcContext never calls doLog and lastError would stay
    // empty.
    BuildContext() : rcContext(true) {}
    std::string lastError;

protected:
    // Each error overwrites the one before, and warnings and progress messages are dropped.
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_ERROR) lastError.assign(message, static_cast<std::size_t>(length));
    }
};

// The free function is part of the type, so the deleter holds no state and a pointer type cannot
// be paired with the wrong Recast function at run time.
template <class T, void (*Free)(T*)> struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail =
    std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

struct GridSize {
    int width = 0;
    int height = 0;
};

// The cells across the geometry's bounds, as rcCalcGridSize counts them,
// but counted in doubles: its float-to-int cast overflows on a tiny cell
// or a far-flung box, and a grid of no cells crashes the rasteriser.
Refusal measureGrid(const NavMeshGeometry& geometry, float cellSize, GridSize& grid) {
    Vec3 min;
    Vec3 max;
    geometry.bounds(min, max);
    // Casting one operand makes the whole sum run in doubles. Adding 0.5 before the floor rounds
    // to the nearest count: 10 m at 0.25 m is 40.5, so 40 cells, while 0.1 m at 0.25 m is 0.9, so
    // none.
    const double width = std::floor((static_cast<double>(max.x) - min.x) / cellSize + 0.5);
    const double height = std::floor((static_cast<double>(max.z) - min.z) / cellSize + 0.5);
    // Written as a negated `<=` so that a NaN, which fails every comparison, is refused too. The
    // limit is on the product: 1000 by 1000 passes, 1100 by 1000 does not.
    if (!(width * height <= static_cast<double>(kMaxCells)))
        return Refusal(fmt::format("a grid of {:.6g} by {:.6g} cells is too fine; raise cellSize",
                                   width, height));
    // A long, thin strip can have a product of zero and pass the test above, so each side is also
    // checked by itself.
    if (width < 1.0 || height < 1.0)
        return Refusal(fmt::format("a grid of {:.6g} by {:.6g} cells holds nothing; lower cellSize",
                                   width, height));
    // With both sides at least 1 and their product at most kMaxCells, neither side can exceed
    // kMaxCells, so both casts fit an int.
    grid = {static_cast<int>(width), static_cast<int>(height)};
    return Refusal::none();
}

// The cells from the lowest box to head room above the highest, counted in
// doubles for the same reason.
Refusal measureHeight(const NavMeshGeometry& geometry, const NavMeshSettings& settings) {
    Vec3 min;
    Vec3 max;
    geometry.bounds(min, max);
    // Boxes spanning 3 m with an agent of 2 m and cells of 0.25 m give 5 / 0.25 = 20 layers. The
    // agent's height is counted because configure raises the top of the grid by the same amount.
    const double layers =
        (static_cast<double>(max.y) - min.y + settings.agentHeight) / settings.cellHeight;
    if (!(layers <= kMaxLayers))
        return Refusal(fmt::format(
            "the boxes stand {:.6g} cells high; raise cellHeight or lower them", layers));
    return Refusal::none();
}

// Recast wants most sizes in whole cells, so the settings' lengths are divided by the cell size
// here. The grid must have been measured from the same geometry and cellSize, or width and height
// would not match the bounds.
rcConfig configure(const NavMeshSettings& s, const NavMeshGeometry& geometry,
                   const GridSize& grid) {
    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.agentMaxSlope;
    // Each rounding goes against the agent, so the mesh never promises a fit the voxels cannot
    // show. With cells of 0.25 m both ways, a height of 1.8 m becomes 8 cells, a climb of 0.4 m
    // becomes 1 and a radius of 0.3 m becomes 2.
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    // Outline edges longer than 12 units are split, which is 48 cells at 0.25. Cells wider than 12
    // units would give 0, which Recast takes as no splitting.
    config.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    config.maxSimplificationError = 1.3f;
    // Islands under 0.64 m^2 at the default cells (table tops) are dropped.
    config.minRegionArea = 8 * 8;
    // Counted in cells, like minRegionArea: regions smaller than 400 cells are joined to a
    // neighbour where possible.
    config.mergeRegionArea = 20 * 20;
    // Six is the most corners Detour allows a polygon; dtCreateNavMeshData refuses more.
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = 6.0f * s.cellSize;
    config.detailSampleMaxError = s.cellHeight;
    Vec3 min;
    Vec3 max;
    geometry.bounds(min, max);
    // Head room above the highest floor, so its top spans are not clipped.
    max.y += s.agentHeight;
    // Copies x, y and z through a pointer to x, relying on the vector's three floats lying side by
    // side. Only y was raised above, so the width and height measured from the plain bounds still
    // hold.
    std::copy_n(&min.x, 3, config.bmin);
    std::copy_n(&max.x, 3, config.bmax);
    config.width = grid.width;
    config.height = grid.height;
    return config;
}

// Twelve outward-facing triangles per box; Recast finds the walkable ones
// by their upward normals.
void triangulate(const NavMeshGeometry& geometry, std::vector<float>& vertices,
                 std::vector<int>& triangles) {
    // Corners by bits: 1 is +x, 2 is +y, 4 is +z.
    static constexpr std::array<std::array<int, 4>, 6> kFaces{{
        {0, 4, 6, 2},
        {1, 3, 7, 5},
        {0, 1, 5, 4},
        {2, 6, 7, 3},
        {0, 2, 3, 1},
        {4, 5, 7, 6},
    }};
    for (const NavMeshGeometry::Box& box : geometry.boxes) {
        // The index of this box's first corner, taken before its corners are added: 0 for the
        // first box, 8 for the second.
        const int first = static_cast<int>(vertices.size() / 3);
        for (int corner = 0; corner < 8; ++corner) {
            // Corner 5 is binary 101, so it lies at +x, -y, +z.
            const Vec3 local((corner & 1) ? box.halfSize.x : -box.halfSize.x,
                             (corner & 2) ? box.halfSize.y : -box.halfSize.y,
                             (corner & 4) ? box.halfSize.z : -box.halfSize.z);
            const Vec3 world = box.centre + box.rotation * local;
            vertices.insert(vertices.end(), {world.x, world.y, world.z});
        }
        // Each face a, b, c, d is split into a, b, c and a, c, d, which keeps its winding. For the
        // second box the top face {2, 6, 7, 3} gives 10, 14, 15 and 10, 15, 11, both facing up
        // when the box is not rotated. Reversed, they would face down and never be marked
        // walkable.
        for (const auto& face : kFaces)
            triangles.insert(triangles.end(), {first + face[0], first + face[1], first + face[2],
                                               first + face[0], first + face[2], first + face[3]});
    }
}

// Where a vertical line through (x, z) runs inside the box, if it does.
bool columnInside(const NavMeshGeometry::Box& box, float x, float z, float& bottom, float& top) {
    // Turns the line into the box's own space, where the box is three pairs of planes at plus and
    // minus halfSize, and narrows the stretch of line lying between all three pairs.
    const Quat toLocal = glm::inverse(box.rotation);
    // The line starts at world height 0 and `up` has length one, so a distance along it is a world
    // height and needs no conversion at the end.
    const Vec3 origin = toLocal * (Vec3(x, 0.0f, z) - box.centre);
    const Vec3 up = toLocal * Vec3(0.0f, 1.0f, 0.0f);
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = box.halfSize[axis];
        // The line runs along this pair of planes and never crosses them, so it is either between
        // them all the way or misses the box. Dividing by `up` here would give huge or undefined
        // distances. An unrotated box takes this branch for x and z.
        if (std::abs(up[axis]) < 1e-6f) {
            if (std::abs(origin[axis]) > half) return false;
            continue;
        }
        // For an unrotated box centred at height 1 with half height 0.5, origin.y is -1, so a is
        // 0.5 and b is 1.5. On a box turned upside down they come out swapped, hence the min and
        // max below.
        const float a = (-half - origin[axis]) / up[axis];
        const float b = (half - origin[axis]) / up[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    bottom = enter;
    top = leave;
    // The line misses the box if it leaves one pair of planes before entering another. Touching an
    // edge, where both are equal, counts as inside.
    return enter <= leave;
}

// A height in cells from `least` to `most`, clamped before the cast: a float
// beyond an int has no int to become.
int spanCell(float cells, int least, int most) {
    // fmin and fmax return the other operand when one is NaN, so a NaN ends up as `most` instead
    // of reaching the cast.
    return static_cast<int>(
        std::fmax(static_cast<float>(least), std::fmin(cells, static_cast<float>(most))));
}

// Triangles only give a box its skin; fill each box so that the floor under
// a bed or a wardrobe is not taken for a room.
bool fillBoxes(BuildContext& context, rcHeightfield& solid, const rcConfig& config,
               const NavMeshGeometry& geometry) {
    for (const NavMeshGeometry::Box& box : geometry.boxes) {
        const Vec3 min = box.centre - box.reach();
        const Vec3 max = box.centre + box.reach();
        // Limits the work to columns the box can reach. A box ending exactly at the grid's far
        // side gives an index equal to the width, one too many, which the min brings back.
        const int x0 = std::max(0, static_cast<int>((min.x - config.bmin[0]) / config.cs));
        const int x1 =
            std::min(config.width - 1, static_cast<int>((max.x - config.bmin[0]) / config.cs));
        const int z0 = std::max(0, static_cast<int>((min.z - config.bmin[2]) / config.cs));
        const int z1 =
            std::min(config.height - 1, static_cast<int>((max.z - config.bmin[2]) / config.cs));
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                float bottom = 0.0f;
                float top = 0.0f;
                // The column is tested at the centre of its cell, hence the added half.
                if (!columnInside(box, config.bmin[0] + (x + 0.5f) * config.cs,
                                  config.bmin[2] + (z + 0.5f) * config.cs, bottom, top))
                    continue;
                // The bottom rounds down and the top up, so the span covers the box: with cells of
                // 0.25, heights 0.3 to 0.9 above the grid's floor become 1 to 4. Low stops one
                // short of the maximum, so high can always be at least one cell above it.
                const int low = spanCell(std::floor((bottom - config.bmin[1]) / config.ch), 0,
                                         RC_SPAN_MAX_HEIGHT - 1);
                const int high = spanCell(std::ceil((top - config.bmin[1]) / config.ch), low + 1,
                                          RC_SPAN_MAX_HEIGHT);
                // The filling overlaps spans already made from the box's surface, and Recast
                // merges them. Where their tops differ by no more than walkableClimb the higher
                // area number wins, and the null area is the lowest, so a walkable top stays
                // walkable.
                if (!rcAddSpan(&context, solid, x, z, static_cast<unsigned short>(low),
                               static_cast<unsigned short>(high), RC_NULL_AREA,
                               config.walkableClimb))
                    return false;
            }
        }
    }
    return true;
}

} // namespace

// Having no boxes passes here because there is nothing to measure, though build refuses it.
Refusal NavMeshBuilder::checkGrid(const NavMeshGeometry& geometry,
                                  const NavMeshSettings& settings) {
    if (geometry.boxes.empty()) return Refusal::none();
    GridSize grid;
    if (Refusal refusal = measureGrid(geometry, settings.cellSize, grid))
        return Refusal("cellSize: " + refusal.reason());
    if (Refusal refusal = measureHeight(geometry, settings))
        return Refusal("cellHeight: " + refusal.reason());
    return Refusal::none();
}

std::unique_ptr<DetourMesh> NavMeshBuilder::build(const NavMeshGeometry& geometry,
                                                  const NavMeshSettings& settings,
                                                  Refusal& refusal) {
    // Comes first because the measuring and configure divide by these settings.
    refusal = settings.problem();
    if (refusal) return nullptr;
    if (geometry.boxes.empty()) {
        refusal = Refusal("there are no solid box colliders to walk on");
        return nullptr;
    }
    GridSize grid;
    refusal = measureGrid(geometry, settings.cellSize, grid);
    if (!refusal) refusal = measureHeight(geometry, settings);
    if (refusal) return nullptr;
    const rcConfig config = configure(settings, geometry, grid);

    BuildContext context;
    // Reads lastError when called, so it reports what the failing step has just logged.
    const auto fail = [&](const char* step) {
        refusal = Refusal(context.lastError.empty()
                              ? fmt::format("{} failed", step)
                              : fmt::format("{} failed: {}", step, context.lastError));
        return nullptr;
    };

    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch))
        return fail("rcCreateHeightfield");
    std::vector<float> vertices;
    std::vector<int> triangles;
    triangulate(geometry, vertices, triangles);
    const int vertexCount = static_cast<int>(vertices.size() / 3);
    const int triangleCount = static_cast<int>(triangles.size() / 3);
    // rcMarkWalkableTriangles writes only to triangles that are flat enough, so the rest must
    // start out as not walkable.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices.data(), vertexCount,
                            triangles.data(), triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, vertices.data(), vertexCount, triangles.data(),
                              areas.data(), triangleCount, *solid, config.walkableClimb))
        return fail("rcRasterizeTriangles");
    // Must come before the filters, which judge head room by the gaps between spans and would
    // otherwise see a gap inside each hollow box.
    if (!fillBoxes(context, *solid, config, geometry)) return fail("rcAddSpan");
    // This filter goes first because it makes some spans walkable again, such as low steps. Run
    // later, it could bring back spans the other two had ruled out.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    CompactHeightfield compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight,
                                               config.walkableClimb, *solid, *compact))
        return fail("rcBuildCompactHeightfield");
    // The compact field holds all that later steps need, so the spans are freed before more memory
    // is taken.
    solid.reset();
    // Pulls the walkable area back from walls and drops by the agent's radius, so the mesh shows
    // where its centre may go and a path can follow the very edge.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact))
        return fail("rcErodeWalkableArea");
    // rcBuildRegions grows its regions from these distances and fails without them. Its border of
    // 0 suits a mesh built as one piece, with no tiles to join.
    if (!rcBuildDistanceField(&context, *compact)) return fail("rcBuildDistanceField");
    if (!rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea))
        return fail("rcBuildRegions");

    ContourSet contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError,
                                      config.maxEdgeLen, *contours))
        return fail("rcBuildContours");
    PolyMesh polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons))
        return fail("rcBuildPolyMesh");
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    // Adds height detail inside the polygons, sampled from the compact field, which is why that
    // field is kept this long.
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
        return fail("rcBuildPolyMeshDetail");
    // Recast treats an empty result as success, so it is caught here, where the reason can still
    // be put plainly.
    if (polygons->npolys == 0) {
        refusal = Refusal("nothing is walkable for an agent of this radius and height");
        return nullptr;
    }

    // Recast leaves the flags for the caller to fill. Setting one area for every polygon means
    // that none costs more to cross than another on account of its area.
    for (int i = 0; i < polygons->npolys; ++i) {
        polygons->flags[i] = kWalkableFlag;
        polygons->areas[i] = 0;
    }
    // Starting from zero leaves the optional parts, such as off-mesh links, empty.
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these three in world units, so they come from the settings and not from the
    // cell counts in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    std::copy_n(polygons->bmin, 3, params.bmin);
    std::copy_n(polygons->bmax, 3, params.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    // Copies everything params points at into one new block, so the polygons and detail may be
    // freed on return.
    if (!dtCreateNavMeshData(&params, &data, &size))
        return fail("dtCreateNavMeshData (too many polygons for one mesh?)");
    // The block comes from Detour's allocator and is handed on here; build neither uses nor frees
    // it afterwards.
    return DetourMesh::create(data, size, refusal);
}

} // namespace engine
