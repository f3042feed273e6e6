/*
 * Steers the player towards a goal one frame at a time. `walk` picks the heading (the goal, or a
 * point to roam to), has `plan` lay corners over the mesh when the old ones are stale, then gives
 * the frame to the first taker: a door, a dodge, a detour, or else the next corner. On that last
 * branch `watchHeadway` looks for a boy who is stuck and sets the dodge, detour or roaming that
 * later frames carry out. These states last by times compared with `frame.time`, so one Walker
 * holds one walk at a time.
 */
#include "app/autoplay/Walker.h"

#include "app/autoplay/Controls.h"
#include "app/autoplay/FlatGeometry.h"
#include "app/autoplay/PlayFrame.h"
#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/object/SceneObject.h"
#include "game/doors/Door.h"
#include "game/doors/DoorSiders.h"
#include "kit/Interactable.h"
#include "kit/InteractionRay.h"
#include "kit/Inventory.h"
#include "kit/PlayerController.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

using engine::Vec2;
using engine::Vec3;

// How far from a point the mesh is looked for: a key hangs on a wall above it.
const Vec3 kMeshReach(1.5f, 2.5f, 1.5f);
constexpr double kReplanEvery = 1.0;
constexpr float kCornerReached = 0.3f;
// A human flick of the swipe, degrees a second.
constexpr float kTurnSpeed = 720.0f;
// A door is opened from within this distance, and swings this long.
constexpr float kDoorReach = 1.8f;
constexpr double kDoorSwing = 1.0;
// Less than 0.25 covered in 0.8 seconds, about 0.3 a second, counts as being stuck.
constexpr double kHeadwayCheck = 0.8;
constexpr float kHeadway = 0.25f;
constexpr double kDodge = 0.5;
constexpr int kStuckBeforeDetour = 2;
constexpr float kDetour = 1.5f;
constexpr double kDetourTime = 1.5;
constexpr int kDetoursBeforeRoaming = 3;
constexpr double kRoaming = 10.0;

// A doorway is passed through this wide a gap, from beyond the reach of its
// swung leaf.
constexpr float kDoorwayWidth = 1.2f;
constexpr float kDoorwayStand = 1.2f;

} // namespace

bool Walker::walk(PlayFrame& frame, const Vec3& goal, float arrival) {
    const Vec3 here = frame.player.object().position();
    if (flatDistance(here, goal) <= arrival) {
        frame.controls.walk(Vec2(0.0f));
        detours_ = 0;
        return true;
    }
    // Roaming ends after 10 seconds or within 0.6 of its point. The real goal then usually lies
    // far from `goal_`, so the test below plans for it at once.
    if (roam_ && (frame.time > roamUntil_ || flatDistance(here, *roam_) < kCornerReached * 2.0f))
        roam_.reset();
    const Vec3 heading = roam_ ? *roam_ : goal;
    // `goal_` is the point last planned for, which while roaming is not the caller's goal.
    if (flatDistance(heading, goal_) > kCornerReached || frame.time - plannedAt_ > kReplanEvery)
        plan(frame, heading);
    // Doors come before dodges and detours, so he stands still while a leaf swings.
    if (minds(frame)) return false;
    if (frame.time < dodgeUntil_) {
        frame.controls.walk(dodge_);
        return false;
    }
    if (detour_ && frame.time < detourUntil_ && flatDistance(here, *detour_) > kCornerReached) {
        frame.controls.face(frame.player, *detour_, kTurnSpeed * frame.delta, true);
        frame.controls.walk(Vec2(0.0f, 1.0f));
        return false;
    }
    detour_.reset();
    // Stops short of the last corner, which `onMesh` judges by itself: once that one is reached,
    // or when there is no path, he heads for `heading` directly.
    while (next_ + 1 < corners_.size() && flatDistance(here, corners_[next_]) < kCornerReached)
        ++next_;
    // Past the mesh's last corner (a doorway's far side) it goes straight on.
    const bool onMesh =
        next_ < corners_.size() &&
        (next_ + 1 < corners_.size() || flatDistance(here, corners_[next_]) >= kCornerReached);
    const Vec3 target = onMesh ? corners_[next_] : heading;
    const float yawLeft =
        std::abs(frame.controls.face(frame.player, target, kTurnSpeed * frame.delta, true));
    // The swipe turns at most 12 degrees in a frame at 60 a second, so a sharp corner takes
    // several. He stands while 70 degrees or more are left, creeps below that, and walks fully
    // under 30, which keeps him from swinging wide into a wall.
    const float forward = yawLeft < 30.0f ? 1.0f : yawLeft < 70.0f ? 0.3f : 0.0f;
    frame.controls.walk(Vec2(0.0f, forward));
    watchHeadway(frame, forward > 0.0f);
    return false;
}

void Walker::stop(PlayFrame& frame) {
    frame.controls.walk(Vec2(0.0f));
    corners_.clear();
    next_ = 0;
    plannedAt_ = -1.0;
    holdUntil_ = 0.0;
    dodgeUntil_ = 0.0;
    detour_.reset();
    roam_.reset();
    detours_ = 0;
    // No real goal lies near this one, so the next `walk` plans anew even for the same goal as
    // before.
    goal_ = Vec3(std::numeric_limits<float>::max());
}

float Walker::pathLength(const engine::NavMesh& mesh, const Vec3& from, const Vec3& to) {
    const std::vector<Vec3> corners = mesh.path(from, to, kMeshReach);
    // A path may end short of a point it cannot reach. One that stops more than 1.5 away, measured
    // flat, counts as no way.
    if (corners.empty() || flatDistance(corners.back(), to) > kMeshReach.x) return kNoWay;
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i)
        length += flatDistance(corners[i - 1], corners[i]);
    return length;
}

const game::Door* Walker::doorInView(const kit::PlayerController& player) {
    const auto* ray = player.object().getComponent<kit::InteractionRay>();
    const auto* side = ray ? dynamic_cast<const game::DoorSiders*>(ray->target()) : nullptr;
    return side ? side->genDoor.get() : nullptr;
}

// His own position is not in the list: a caller that needs the leg he is on now must put it in
// front.
std::vector<Vec3> Walker::ahead() const {
    std::vector<Vec3> rest;
    for (std::size_t i = next_; i < corners_.size(); ++i)
        rest.push_back(corners_[i]);
    rest.push_back(goal_);
    return rest;
}

void Walker::plan(PlayFrame& frame, const Vec3& goal) {
    goal_ = goal;
    plannedAt_ = frame.time;
    const engine::NavMesh& mesh = frame.engine.navMesh();
    const Vec3 here = frame.player.object().position();
    corners_ = mesh.path(here, goal, kMeshReach);
    // Corner 0 is where he stands, so the walk begins at corner 1. `squareThroughDoorways` keeps
    // the first corner in place, so this index still holds after it.
    next_ = corners_.empty() ? 0 : 1;
    if (crossesKeepOut(corners_)) goRound(mesh, here, goal);
    corners_ = squareThroughDoorways(corners_);
}

// Tries each way point as a stop between here and the goal and keeps the shortest route whose two
// halves both stay out of the areas. When none does, `corners_` is left as `plan` set it, the
// direct path.
void Walker::goRound(const engine::NavMesh& mesh, const Vec3& here, const Vec3& goal) {
    float shortest = kNoWay;
    for (const Vec3& way : ways_) {
        std::vector<Vec3> there = mesh.path(here, way, kMeshReach);
        const std::vector<Vec3> on = mesh.path(way, goal, kMeshReach);
        if (there.empty() || on.empty() || crossesKeepOut(there) || crossesKeepOut(on)) continue;
        // The second half starts at the way point that ended the first, so its first corner is
        // dropped.
        there.insert(there.end(), on.begin() + 1, on.end());
        float length = 0.0f;
        for (std::size_t i = 1; i < there.size(); ++i)
            length += flatDistance(there[i - 1], there[i]);
        if (length < shortest) {
            shortest = length;
            corners_ = std::move(there);
        }
    }
}

// Works in two passes: corners within 0.6 of a doorway's middle are dropped, all but the first and
// last, then each leg that crosses a doorway gets three points put into it.
std::vector<Vec3> Walker::squareThroughDoorways(std::vector<Vec3> corners) const {
    if (corners.size() < 2) return corners;
    // The mesh's corners at a doorway's jambs give way to its middle.
    const auto atJamb = [this](const Vec3& corner) {
        return std::ranges::any_of(doorways_, [&corner](const HouseMap::Doorway& doorway) {
            return flatDistance(corner, doorway.middle) < kDoorwayWidth * 0.5f;
        });
    };
    std::vector<Vec3> kept{corners.front()};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i)
        if (!atJamb(corners[i])) kept.push_back(corners[i]);
    kept.push_back(corners.back());
    std::vector<Vec3> squared{kept.front()};
    for (std::size_t i = 1; i < kept.size(); ++i) {
        const Vec3 from = squared.back();
        const Vec3& to = kept[i];
        for (const HouseMap::Doorway& doorway : doorways_) {
            if (segmentDistance(doorway.middle, from, to) > kDoorwayWidth * 0.5f) continue;
            // `side` tells which side of the doorway the leg starts on. From 2 along `across` to
            // -3, it is 1, so he lines up at 1.2, passes the middle and leaves at -1.2.
            const float side =
                glm::dot(from - doorway.middle, doorway.across) >= 0.0f ? 1.0f : -1.0f;
            const Vec3 before = doorway.middle + doorway.across * (side * kDoorwayStand);
            const Vec3 after = doorway.middle - doorway.across * (side * kDoorwayStand);
            // Only a walk from one side to the other goes through.
            if (glm::dot(to - doorway.middle, doorway.across) * side >= 0.0f) continue;
            squared.insert(squared.end(),
                           {before, Vec3(doorway.middle.x, before.y, doorway.middle.z), after});
            // A leg takes the first doorway in the list that it crosses, and no second one.
            break;
        }
        squared.push_back(to);
    }
    return squared;
}

bool Walker::crossesKeepOut(const std::vector<Vec3>& corners) const {
    constexpr float kStep = 0.25f;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vec3 along = corners[i] - corners[i - 1];
        // The leg is sampled at both ends and at gaps under 0.25: a leg of 1 gives 5 steps, so 6
        // points 0.2 apart.
        const int steps = 1 + static_cast<int>(flatDistance(corners[i], corners[i - 1]) / kStep);
        for (int step = 0; step <= steps; ++step) {
            const Vec3 point = corners[i - 1] + along * (static_cast<float>(step) / steps);
            for (const HouseMap::Area& area : keepOut_)
                if (area.contains(point)) return true;
        }
    }
    return false;
}

bool Walker::minds(PlayFrame& frame) {
    if (frame.time < holdUntil_) {
        frame.controls.walk(Vec2(0.0f));
        return true;
    }
    const game::Door* door = doorInView(frame.player);
    if (!door || door->state != game::Door::kClosed) return false;
    const Vec3 here = frame.player.object().position();
    const Vec3 doorway = door->object().position();
    if (flatDistance(here, doorway) > kDoorReach) return false;
    const Vec3 next = next_ < corners_.size() ? corners_[next_] : goal_;
    const Vec3 toDoor = doorway - here;
    const Vec3 toNext = next - here;
    // The door must lie on the same side of him as the next corner; one he merely looks at while
    // walking away stays shut.
    if (toDoor.x * toNext.x + toDoor.z * toNext.z <= 0.0f) return false;
    if (door->locked) {
        const auto* hands = frame.player.object().getComponent<kit::Inventory>();
        // Without the right key in hand the door is no business of this method. He walks on, and
        // if it blocks him `watchHeadway` finds him stuck.
        if (!hands || hands->heldItemID() != door->keyID) return false;
    }
    frame.controls.walk(Vec2(0.0f));
    frame.controls.tap("Interact");
    // A locked door is looked at again after 0.2 seconds, so that one now unlocked but still
    // closed gets its next tap soon; an unlocked one gets a full second to swing.
    holdUntil_ = frame.time + (door->locked ? 0.2 : kDoorSwing);
    return true;
}

// Answers being stuck in steps: a dodge at the first check, a detour at the second in a row,
// roaming at the third detour. While he turns on the spot `pushing` is false, so standing then
// does not count.
void Walker::watchHeadway(PlayFrame& frame, bool pushing) {
    if (frame.time - checkedWhen_ < kHeadwayCheck) return;
    const Vec3 here = frame.player.object().position();
    const bool stuck = pushing && flatDistance(here, checkedAt_) < kHeadway;
    checkedAt_ = here;
    checkedWhen_ = frame.time;
    stuckTimes_ = stuck ? stuckTimes_ + 1 : 0;
    if (!stuck) return;
    // Makes the plan too old, so the next `walk` lays a new one.
    plannedAt_ = -1.0;
    if (stuckTimes_ < kStuckBeforeDetour) {
        // Half a second sideways, left or right by chance, and a little backwards, to come off
        // whatever holds him.
        dodge_ = Vec2(engine::randomBetween(frame.random, 0, 1) ? 1.0f : -1.0f, -0.6f);
        dodgeUntil_ = frame.time + kDodge;
        return;
    }
    // Stuck again and again on something the mesh does not know (a swung
    // leaf): a few steps anywhere else first.
    const float a = engine::randomBetween(frame.random, 0.0f, 6.2831853f);
    const Vec3 aside = here + Vec3(std::sin(a), 0.0f, std::cos(a)) * kDetour;
    detour_ = frame.engine.navMesh().nearestPoint(aside, kDetour);
    detourUntil_ = frame.time + kDetourTime;
    // The count starts over, so after a detour he tries a dodge again first. `detours_` is kept
    // until he arrives, stops or roams, even if he makes headway in between.
    stuckTimes_ = 0;
    // Still no way through after a few: round by another room, to come at it
    // from elsewhere.
    if (++detours_ < kDetoursBeforeRoaming || ways_.empty()) return;
    // The check for empty `ways_` above must stay ahead of this: with no ways, `size() - 1` would
    // wrap round to a huge index.
    roam_ = ways_[engine::randomBetween<std::size_t>(frame.random, 0, ways_.size() - 1)];
    roamUntil_ = frame.time + kRoaming;
    detours_ = 0;
}

} // namespace app
