#pragma once

#include "app/autoplay/HouseMap.h"
#include "engine/math/Math.h"

#include <limits>
#include <optional>
#include <vector>

namespace engine {
class NavMesh;
}
namespace game {
class Door;
}
namespace kit {
class PlayerController;
}

namespace app {

struct PlayFrame;

// Walks the boy along the navigation mesh with the stick and the swipe: it
// turns towards the next corner and goes forward, opens the closed doors in
// its way (the mesh runs through doorways), and works itself loose when it
// stops making headway. It goes through a doorway straight across, clear of
// the swung leaf. A walk that would cross an area to keep out of goes round
// by one of the given points instead, when one leads round it.
class Walker {
public:
    Walker() = default;
    Walker(std::vector<HouseMap::Doorway> doorways, std::vector<HouseMap::Area> keepOut,
           std::vector<engine::Vec3> ways)
        : doorways_(std::move(doorways)), keepOut_(std::move(keepOut)), ways_(std::move(ways)) {}

    static constexpr float kNoWay = std::numeric_limits<float>::infinity();

    // One frame towards `goal`; true once within `arrival` of it, flat.
    bool walk(PlayFrame& frame, const engine::Vec3& goal, float arrival = 0.35f);
    // Stands still and forgets the plan.
    void stop(PlayFrame& frame);
    // The length of the walk between two points, or kNoWay.
    static float pathLength(const engine::NavMesh& mesh, const engine::Vec3& from,
                            const engine::Vec3& to);
    // The door whose side the crosshair is on, if any.
    static const game::Door* doorInView(const kit::PlayerController& player);
    // The corners still ahead of the boy, the goal last.
    std::vector<engine::Vec3> ahead() const;

private:
    void plan(PlayFrame& frame, const engine::Vec3& goal);
    // Plans by way of one of `ways_` round the areas to keep out of.
    void goRound(const engine::NavMesh& mesh, const engine::Vec3& here, const engine::Vec3& goal);
    bool crossesKeepOut(const std::vector<engine::Vec3>& corners) const;
    // The corners with each doorway passed through its middle, square to it.
    std::vector<engine::Vec3> squareThroughDoorways(std::vector<engine::Vec3> corners) const;
    // True while a door in the way is being opened, or swings.
    bool minds(PlayFrame& frame);
    void watchHeadway(PlayFrame& frame, bool pushing);

    std::vector<HouseMap::Doorway> doorways_;
    std::vector<HouseMap::Area> keepOut_;
    std::vector<engine::Vec3> ways_;
    std::vector<engine::Vec3> corners_;
    std::size_t next_ = 0;
    engine::Vec3 goal_{std::numeric_limits<float>::max()};
    double plannedAt_ = -1.0;
    double holdUntil_ = 0.0;
    double dodgeUntil_ = 0.0;
    engine::Vec2 dodge_{0.0f};
    int stuckTimes_ = 0;
    std::optional<engine::Vec3> detour_;
    double detourUntil_ = 0.0;
    int detours_ = 0;
    std::optional<engine::Vec3> roam_;
    double roamUntil_ = 0.0;
    engine::Vec3 checkedAt_{0.0f};
    double checkedWhen_ = 0.0;
};

} // namespace app
