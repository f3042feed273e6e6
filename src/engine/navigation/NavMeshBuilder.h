#pragma once

#include <memory>
#include <string>

namespace engine {

class DetourMesh;
struct NavMeshGeometry;
struct NavMeshSettings;

// Voxelises the boxes, keeps what an agent of the settings' size can stand
// on and reach, and turns it into polygons to walk on.
class NavMeshBuilder {
public:
    // Null, with `error` saying why, when nothing walkable comes out.
    static std::unique_ptr<DetourMesh> build(const NavMeshGeometry& geometry,
                                             const NavMeshSettings& settings, std::string& error);
};

} // namespace engine
