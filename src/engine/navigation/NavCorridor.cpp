#include "engine/navigation/NavCorridor.h"

#include "engine/navigation/DetourMesh.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

constexpr float kCloseEnough = 1e-4f;
// Corners looked ahead for the length of the path; past them the rest is
// taken as the straight line to the target.
constexpr int kLookAhead = 32;
// Legs walked in one step at most: a frame rarely turns more than a corner.
constexpr int kMaxLegs = 4;

} // namespace

void NavCorridor::plan(const DetourMesh& mesh, const NavPoint& start, const NavPoint& goal) {
    polygons_ = mesh.findPath(start, goal);
    target_ = goal.position;
    if (polygons_.empty() || polygons_.back() == goal.polygon) return;
    // Detour's partial path ends where its search guessed best; walk to the
    // point that is truly nearest instead.
    const NavPoint nearest = mesh.nearestReachable(start, goal.position);
    polygons_ = mesh.findPath(start, nearest);
    target_ = nearest.position;
}

void NavCorridor::clear() {
    polygons_.clear();
}

float NavCorridor::remaining(const DetourMesh& mesh, const Vec3& from) const {
    if (polygons_.empty()) return 0.0f;
    const std::vector<Vec3> corners = mesh.straightPath(from, target_, polygons_, kLookAhead);
    if (corners.empty()) return glm::distance(from, target_);
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i)
        length += glm::distance(corners[i - 1], corners[i]);
    return length + glm::distance(corners.back(), target_);
}

std::vector<Vec3> NavCorridor::corners(const DetourMesh& mesh, const Vec3& from, int count) const {
    if (polygons_.empty()) return {};
    return mesh.straightPath(from, target_, polygons_, count);
}

NavPoint NavCorridor::advance(const DetourMesh& mesh, const NavPoint& from, float distance) {
    NavPoint at = from;
    std::vector<NavPolygon> visited;
    for (int leg = 0; leg < kMaxLegs && distance > kCloseEnough && !polygons_.empty(); ++leg) {
        const std::vector<Vec3> corners = mesh.straightPath(at.position, target_, polygons_, 2);
        if (corners.size() < 2) break;
        const Vec3& next = corners[1];
        const float length = glm::distance(at.position, next);
        if (length < kCloseEnough) break;
        const Vec3 aim =
            length <= distance ? next : at.position + (next - at.position) * (distance / length);
        Vec3 reached = mesh.moveAlong(polygons_.front(), at.position, aim, visited);
        takeIn(visited);
        if (const auto height = mesh.heightAt(polygons_.front(), reached)) reached.y = *height;
        const float walked = glm::distance(at.position, reached);
        at = {polygons_.front(), reached};
        if (walked < kCloseEnough) break;
        distance -= walked;
    }
    return at;
}

// The new corridor runs from the last polygon visited back to the furthest
// one it shares with the old corridor, then on along the old one.
void NavCorridor::takeIn(const std::vector<NavPolygon>& visited) {
    for (std::size_t i = polygons_.size(); i-- > 0;) {
        const auto shared = std::find(visited.begin(), visited.end(), polygons_[i]);
        if (shared == visited.end()) continue;
        std::vector<NavPolygon> merged(visited.rbegin(), std::make_reverse_iterator(shared));
        merged.insert(merged.end(), polygons_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                      polygons_.end());
        polygons_ = std::move(merged);
        return;
    }
}

} // namespace engine
