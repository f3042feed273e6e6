#pragma once

#include "engine/refusal/Refusal.h"

#include <filesystem>
#include <memory>

namespace engine {

class DetourMesh;
struct NavMeshGeometry;
struct NavMeshSettings;

// The meshes this process has built or loaded, by the boxes and settings
// they were built from: a scene that loads again (the house after every
// punishment) gets the mesh it had, bit for bit, without voxelising the
// house anew. It keeps the few most recently asked for. A mesh it has not
// got is read from the build's folder of meshes when one is kept there for
// the same boxes and settings, and built otherwise.
class NavMeshCache {
public:
    static constexpr int kCapacity = 4;

    // The mesh of `geometry` and `settings`, loaded or built on a miss; null,
    // with `refusal` saying why, when the build fails (failures are not kept).
    static std::shared_ptr<const DetourMesh> get(const NavMeshGeometry& geometry,
                                                 const NavMeshSettings& settings, Refusal& refusal);
    // Where the meshes the build made are read from; empty (the default) reads none.
    static void readFrom(std::filesystem::path folder);
    // None once every mesh held is written to `folder`, else the first failure.
    static Refusal writeAll(const std::filesystem::path& folder);
    // The build's folder of meshes: "navmesh" beside the program, or
    // installed under its prefix ("bin/../share/sneakout/navmesh").
    static std::filesystem::path defaultFolder();
};

} // namespace engine
