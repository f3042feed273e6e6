#pragma once

#include "engine/math/Math.h"
#include "engine/navigation/NavPoint.h"

#include <vector>

namespace engine {

class DetourMesh;

// The polygons between an agent and its target, first the one it stands on.
// Walking along it trims the polygons left behind and takes in any it
// strays through, so the straight path from where the agent stands stays
// valid without planning again.
class NavCorridor {
public:
    // From `start` to `goal`, or to the reachable point nearest it.
    void plan(const DetourMesh& mesh, const NavPoint& start, const NavPoint& goal);
    void clear();
    bool empty() const { return polygons_.empty(); }

    // The length of the straight path from `from` to the target.
    float remaining(const DetourMesh& mesh, const Vec3& from) const;
    // The corners of the straight path from `from` to the target, at most `count`.
    std::vector<Vec3> corners(const DetourMesh& mesh, const Vec3& from, int count) const;
    // Walks up to `distance` along the path; where the walk ended.
    NavPoint advance(const DetourMesh& mesh, const NavPoint& from, float distance);

private:
    void takeIn(const std::vector<NavPolygon>& visited);

    std::vector<NavPolygon> polygons_;
    Vec3 target_{0.0f};
};

} // namespace engine
