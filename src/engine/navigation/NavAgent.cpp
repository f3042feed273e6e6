/*
 * Each update first makes sure the agent stands on a usable mesh, then plans if a path is pending,
 * then walks one step. setDestination only records the request, so mesh queries for it wait until
 * update. The agent's place is point_, and the object's position is written from it. placedAt_
 * remembers that position, so a move by anyone else shows up as a difference and restarts the
 * agent from the new spot. corridor_, planned_ and remaining_ describe the same path and have to
 * change together.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/navigation/DetourMesh.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/object/DebugShapes.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Systems.h"
#include "engine/reflection/Describer.h"

namespace engine {

namespace {

// How far off the mesh an agent may be put down on it: about a stair step
// and the height of a pivot placed at the hip.
const Vec3 kPlacementReach{1.0f, 1.0f, 1.0f};
// A destination on furniture or just off the mesh still leads somewhere near it.
const Vec3 kDestinationReach{2.0f, 4.0f, 2.0f};
// Used both as a path length left to walk and, in walk, as the least horizontal speed worth
// turning for.
constexpr float kArrived = 1e-3f;

} // namespace

void NavAgent::describe(Describer& d) {
    d.field("speed", speed);
    d.field("angularSpeed", angularSpeed);
    d.field("stoppingDistance", stoppingDistance);
    d.field("isStopped", isStopped);
}

bool NavAgent::setDestination(const Vec3& destination) {
    if (!isActiveAndEnabled()) return false;
    destination_ = destination;
    hasDestination_ = true;
    pathPending_ = true;
    // True means the request was taken, not that the destination lies on or near a mesh.
    return true;
}

// The path and destination are gone even when placing fails. goal_ may stay, as it depends only on
// the mesh and the destination, not on where the agent stands.
bool NavAgent::warp(const Vec3& position) {
    corridor_.clear();
    planned_.reset();
    hasDestination_ = false;
    pathPending_ = false;
    remaining_ = 0.0f;
    return place(position);
}

void NavAgent::onEnable() {
    // Makes onMesh false, so the first update places the agent even if the object has not moved.
    surface_ = nullptr;
}

void NavAgent::onDisable() {
    corridor_.clear();
    planned_.reset();
    hasDestination_ = false;
    pathPending_ = false;
    remaining_ = 0.0f;
    velocity_ = Vec3(0.0f);
}

void NavAgent::update() {
    // Someone moved the object (or the agent was just enabled): start from there.
    if (!onMesh() || object().position() != placedAt_) {
        if (!place(object().position())) return;
        // Placing cleared the corridor, so a destination still held needs a new plan from the new
        // point.
        pathPending_ = hasDestination_;
    }
    if (pathPending_) plan();
    // Reset before the early return, so a stopped or pathless agent reports no velocity. Zero
    // delta time must not reach walk, which divides by it.
    velocity_ = Vec3(0.0f);
    if (isStopped || corridor_.empty() || time().deltaTime() <= 0.0f) return;
    walk(time().deltaTime());
}

// plan and walk dereference the surface and its mesh unchecked; they run only after this check or
// a successful place in the same update.
bool NavAgent::onMesh() const {
    return surface_ && surface_->isActiveAndEnabled() && surface_->mesh();
}

bool NavAgent::place(const Vec3& position) {
    const auto found = engine().navMesh().locate(position, kPlacementReach);
    if (!found) {
        // Leaves onMesh false, so placing is tried again at the next update. The warning is given
        // once until a placement succeeds.
        surface_ = nullptr;
        if (!warnedOffMesh_)
            Log::warning("{}: NavAgent is not on a navigation mesh and stays where it is",
                         object().path());
        warnedOffMesh_ = true;
        return false;
    }
    warnedOffMesh_ = false;
    surface_ = found->surface;
    point_ = found->point;
    corridor_.clear();
    planned_.reset();
    moveObjectTo(point_.position);
    return true;
}

void NavAgent::plan() {
    // Cleared before the goal is known, so a destination with no mesh near it is not looked up
    // again every frame.
    pathPending_ = false;
    const DetourMesh& mesh = *surface_->mesh();
    const std::optional<NavPoint>& goal = goalOn(mesh);
    if (!goal) {
        corridor_.clear();
        planned_.reset();
        remaining_ = 0.0f;
        return;
    }
    // The corridor is still the one planned from here, so remaining_ holds as well.
    if (planned_ && planned_->mesh == mesh.id() && planned_->from == point_ &&
        planned_->to == *goal)
        return;
    corridor_.plan(mesh, point_, *goal);
    planned_ = Plan{mesh.id(), point_, *goal};
    remaining_ = corridor_.remaining(mesh, point_.position);
}

const std::optional<NavPoint>& NavAgent::goalOn(const DetourMesh& mesh) {
    // The comparison is exact, so a destination that moves at all is looked up anew. A miss is
    // remembered too, until the destination or the mesh changes.
    if (!goal_ || goal_->mesh != mesh.id() || goal_->destination != destination_)
        goal_ = Goal{mesh.id(), destination_, mesh.nearest(destination_, kDestinationReach)};
    return goal_->point;
}

void NavAgent::walk(float seconds) {
    const DetourMesh& mesh = *surface_->mesh();
    // remaining_ is the corridor's length from point_: every change of either
    // (planning, the last walk) measured it, and placing clears the corridor.
    if (remaining_ <= stoppingDistance + kArrived) return;
    const Vec3 from = point_.position;
    // The step never exceeds the path left: at speed 3.5 and 0.02 seconds it is 0.07, but with
    // 0.05 remaining it is 0.05.
    point_ = corridor_.advance(mesh, point_, std::min(speed * seconds, remaining_));
    // point_ has moved, so the plan's starting point no longer describes this corridor.
    planned_.reset();
    remaining_ = corridor_.remaining(mesh, point_.position);
    velocity_ = (point_.position - from) / seconds;
    moveObjectTo(point_.position);
    // Height is dropped so that slopes do not tilt the object. Turning is limited by time: 120
    // degrees per second over 0.02 seconds allows 2.4 degrees.
    const Vec3 heading(velocity_.x, 0.0f, velocity_.z);
    if (glm::length(heading) > kArrived)
        object().setRotation(
            rotateTowards(object().rotation(), lookRotation(heading), angularSpeed * seconds));
}

void NavAgent::moveObjectTo(const Vec3& position) {
    object().setPosition(position);
    // Read back instead of copying `position`, because update compares exactly with what the
    // object reports; any rounding in between would look like an outside move and drop the path.
    placedAt_ = object().position();
}

void NavAgent::drawDebug(DebugShapes& shapes) const {
    constexpr Color kPathColor{1.0f, 1.0f, 1.0f, 1.0f};
    constexpr Color kCornerColor{1.0f, 0.3f, 1.0f, 1.0f};
    constexpr int kCornersShown = 16;
    if (!onMesh() || corridor_.empty()) return;
    const std::vector<Vec3> corners =
        corridor_.corners(*surface_->mesh(), point_.position, kCornersShown);
    for (std::size_t i = 1; i < corners.size(); ++i)
        shapes.line(corners[i - 1], corners[i], kPathColor);
    // The first corner is the agent's own position, so the next one to reach is corners[1].
    if (corners.size() > 1) shapes.cross(corners[1], 0.4f, kCornerColor);
    if (hasDestination_) shapes.cross(destination_, 0.6f, kPathColor);
}

} // namespace engine
