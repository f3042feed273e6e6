#pragma once

#include "engine/refusal/Refusal.h"

#include <memory>

namespace engine {

class DetourMesh;
struct NavMeshGeometry;
struct NavMeshSettings;

// Voxelises the boxes, keeps what an agent of the settings' size can stand
// on and reach, and turns it into polygons to walk on.
class NavMeshBuilder {
public:
    // None when the boxes, cut into cells of the settings' size, make a grid
    // that is neither empty nor too fine to build, nor too many cells high
    // (or when there are none); else "cellSize: <reason>" or "cellHeight: <reason>".
    static Refusal checkGrid(const NavMeshGeometry& geometry, const NavMeshSettings& settings);
    // Null, with `refusal` saying why, when nothing walkable comes out.
    static std::unique_ptr<DetourMesh> build(const NavMeshGeometry& geometry,
                                             const NavMeshSettings& settings, Refusal& refusal);
};

} // namespace engine
