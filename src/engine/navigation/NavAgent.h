#pragma once

#include "engine/math/Math.h"
#include "engine/memory/Ref.h"
#include "engine/navigation/NavCorridor.h"
#include "engine/navigation/NavPoint.h"
#include "engine/object/Component.h"

#include <cstdint>
#include <optional>

namespace engine {

class DetourMesh;
class NavMeshSurface;

// Walks its object over the navigation mesh to a destination, turning it to
// face the way it goes, and stops `stoppingDistance` short of the end. A
// destination it cannot reach leads it as close as the mesh allows. The
// path is planned at the agent's next update, so `pathPending` holds from
// `setDestination` until then. An agent off the mesh is put on it if the
// mesh is within a step; otherwise it stays where it is, with one warning.
class NavAgent : public Component {
public:
    float speed = 3.5f;
    float angularSpeed = 120.0f; // degrees per second
    float stoppingDistance = 0.0f;
    bool isStopped = false;

    void describe(Describer& d) override;

    // False when the agent is disabled or inactive.
    bool setDestination(const Vec3& destination);
    const Vec3& destination() const { return destination_; }
    bool pathPending() const { return pathPending_; }
    bool hasPath() const { return !corridor_.empty(); }
    // Along the path to its end; 0 without a path.
    float remainingDistance() const { return remaining_; }
    Vec3 velocity() const { return velocity_; }
    // Moves the agent to the mesh point nearest `position`, dropping its
    // path; false when no mesh is near.
    bool warp(const Vec3& position);

    // The path ahead as a line, its next corner marked, and the destination.
    void drawDebug(DebugShapes& shapes) const override;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    bool onMesh() const;
    bool place(const Vec3& position);
    void plan();
    const std::optional<NavPoint>& goalOn(const DetourMesh& mesh);
    void walk(float seconds);
    void moveObjectTo(const Vec3& position);

    Ref<NavMeshSurface> surface_;
    NavPoint point_;
    NavCorridor corridor_;
    Vec3 destination_{0.0f};
    // Where on which mesh the destination led last; a chase names the same
    // destination frame after frame.
    struct Goal {
        std::uint64_t mesh;
        Vec3 destination;
        std::optional<NavPoint> point;
    };
    std::optional<Goal> goal_;
    // The corridor as planned from where to where, until the agent walks it
    // or leaves it: the same plan again would find the same corridor.
    struct Plan {
        std::uint64_t mesh;
        NavPoint from;
        NavPoint to;
    };
    std::optional<Plan> planned_;
    Vec3 placedAt_{0.0f};
    Vec3 velocity_{0.0f};
    float remaining_ = 0.0f;
    bool hasDestination_ = false;
    bool pathPending_ = false;
    bool warnedOffMesh_ = false;
};

} // namespace engine
