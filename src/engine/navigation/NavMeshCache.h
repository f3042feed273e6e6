#pragma once

#include "engine/refusal/Refusal.h"

#include <memory>

namespace engine {

class DetourMesh;
struct NavMeshGeometry;
struct NavMeshSettings;

// The meshes this process has built, by the boxes and settings they were
// built from: a scene that loads again (the house after every punishment)
// gets the mesh it had, bit for bit, without voxelising the house anew.
// Nothing in it comes from a file. It keeps the few most recently asked for.
class NavMeshCache {
public:
    static constexpr int kCapacity = 4;

    // The mesh of `geometry` and `settings`, built on a miss; null, with
    // `refusal` saying why, when the build fails (failures are not kept).
    static std::shared_ptr<const DetourMesh> get(const NavMeshGeometry& geometry,
                                                 const NavMeshSettings& settings, Refusal& refusal);
};

} // namespace engine
