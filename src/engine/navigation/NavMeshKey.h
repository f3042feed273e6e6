#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct NavMeshGeometry;
struct NavMeshSettings;

// Every number a navigation mesh is built from, by its bits: -0 and 0 are
// other builds, and a NaN is equal to itself. Two keys are equal exactly
// when their meshes are.
struct NavMeshKey {
    std::vector<std::uint32_t> words;

    static NavMeshKey of(const NavMeshGeometry& geometry, const NavMeshSettings& settings);
    // A short name for the key, for a file name; equal keys have equal hashes.
    std::uint64_t hash() const;
    bool operator==(const NavMeshKey&) const = default;
};

// FNV-1a over bytes, continuing from `hash`.
std::uint64_t fnv1a(const void* bytes, std::size_t size,
                    std::uint64_t hash = 0xcbf29ce484222325ULL);

} // namespace engine
