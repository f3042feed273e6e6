/*
 * Looks for a mesh in memory first, then in a folder of files, and builds it only when both fail.
 * The list and the folder's path are statics shared by the whole process and have no lock, so
 * calls must not overlap between threads. Meshes are shared and const: one pushed off the list
 * lives on while a caller still holds it.
 */
#include "engine/navigation/NavMeshCache.h"

#include "engine/log/Log.h"
#include "engine/navigation/DetourMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshFile.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshKey.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/platform/PathCheck.h"
#include "engine/platform/ProgramFolder.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

struct Entry {
    NavMeshKey key;
    std::shared_ptr<const DetourMesh> mesh;
};

// Most recently asked for first.
std::vector<Entry>& entries() {
    static std::vector<Entry> cached;
    return cached;
}

std::filesystem::path& folder() {
    static std::filesystem::path read;
    return read;
}

// The mesh kept for `key` in the folder; null when there is none, or, with
// a line saying so, when the one there is refused.
std::shared_ptr<const DetourMesh> load(const NavMeshKey& key) {
    if (folder().empty()) return nullptr;
    const std::filesystem::path file = NavMeshFile::path(folder(), key);
    // A file that is not there is an ordinary miss and is passed over without a log line.
    if (PathCheck::missing(file)) return nullptr;
    Refusal refusal = Refusal::none();
    std::shared_ptr<const DetourMesh> mesh = NavMeshFile::read(file, key, refusal);
    if (!mesh)
        Log::info("{}: {}; the navigation mesh is built instead", file.string(), refusal.reason());
    return mesh;
}

} // namespace

std::shared_ptr<const DetourMesh> NavMeshCache::get(const NavMeshGeometry& geometry,
                                                    const NavMeshSettings& settings,
                                                    Refusal& refusal) {
    NavMeshKey key = NavMeshKey::of(geometry, settings);
    std::vector<Entry>& cached = entries();
    const auto found =
        std::find_if(cached.begin(), cached.end(), [&](const Entry& e) { return e.key == key; });
    // Cleared here because a hit in memory or in the folder never writes to it.
    refusal = Refusal::none();
    if (found != cached.end()) {
        // Moves the hit to the front and shifts those before it back by one: asking for C in A, B,
        // C gives C, A, B.
        std::rotate(cached.begin(), found, found + 1);
        return cached.front().mesh;
    }
    std::shared_ptr<const DetourMesh> mesh = load(key);
    if (!mesh) mesh = NavMeshBuilder::build(geometry, settings, refusal);
    if (!mesh) return nullptr;
    // The last entry is the one unasked for longest. Dropping it before the insert keeps the list
    // within kCapacity.
    if (cached.size() == kCapacity) cached.pop_back();
    cached.insert(cached.begin(), Entry{std::move(key), mesh});
    return mesh;
}

void NavMeshCache::readFrom(std::filesystem::path read) {
    // Affects later misses only; meshes already held stay.
    folder() = std::move(read);
}

Refusal NavMeshCache::writeAll(const std::filesystem::path& into) {
    // Stops at the first failure, leaving the files already written in place.
    for (const Entry& entry : entries())
        if (Refusal refusal =
                NavMeshFile::write(NavMeshFile::path(into, entry.key), entry.key, *entry.mesh))
            return refusal;
    return Refusal::none();
}

std::filesystem::path NavMeshCache::defaultFolder() {
    return programFolder("navmesh");
}

} // namespace engine
