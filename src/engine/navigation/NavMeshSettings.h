#pragma once

namespace engine {

// How finely a navigation mesh is built and for what size of walker. The
// defaults suit a grown-up in a house: doors of 0.8 m stay passable.
struct NavMeshSettings {
    float cellSize = 0.1f;    // metres across a voxel
    float cellHeight = 0.05f; // metres up a voxel
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float agentMaxClimb = 0.4f;  // highest step walked up
    float agentMaxSlope = 45.0f; // degrees
};

} // namespace engine
