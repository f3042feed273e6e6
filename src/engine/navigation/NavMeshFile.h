#pragma once

#include "engine/refusal/Refusal.h"

#include <filesystem>
#include <memory>

namespace engine {

class DetourMesh;
struct NavMeshKey;

// A built navigation mesh kept on disk with the key it was built from and a
// checksum of both. Only the build's own meshes are read (Detour trusts the
// bytes it is given), and only when key and checksum match: anything else is
// refused, and the mesh is built again.
class NavMeshFile {
public:
    // Where the mesh of `key` is kept in `folder`.
    static std::filesystem::path path(const std::filesystem::path& folder, const NavMeshKey& key);
    // The mesh kept in `file` for `key`; null with `refusal` saying why when
    // the file is unreadable, damaged, of another version or of another key.
    static std::unique_ptr<DetourMesh> read(const std::filesystem::path& file,
                                            const NavMeshKey& key, Refusal& refusal);
    // None once `mesh`, built from `key`, is in `file`, else why not.
    static Refusal write(const std::filesystem::path& file, const NavMeshKey& key,
                         const DetourMesh& mesh);
};

} // namespace engine
