#pragma once

#include "engine/refusal/Refusal.h"

namespace engine {

// How finely a navigation mesh is built and for what size of walker; the
// defaults suit a grown-up walking through a house.
struct NavMeshSettings {
    float cellSize = 0.1f;    // metres across a voxel
    float cellHeight = 0.02f; // metres up a voxel: agents stand at most this high above a floor
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float agentMaxClimb = 0.4f;  // highest step walked up
    float agentMaxSlope = 45.0f; // degrees

    // None when every value is in its range, else "<field>: expected A to B, got C"
    // for the first that is not.
    Refusal problem() const;
};

} // namespace engine
