/*
 * Keeps finished meshes in one list for the whole process and finds them by comparing the numbers
 * they were built from. A hit moves its entry to the front; a miss runs the builder and puts the
 * result there. A mesh pushed out of the list stays alive as long as someone still holds its
 * pointer.
 */
#include "engine/navigation/NavMeshCache.h"

#include "engine/navigation/DetourMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSettings.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

// Every number the build reads, by its bits: -0 and 0 are other builds, and
// a NaN is equal to itself.
using Key = std::vector<std::uint32_t>;

void add(Key& key, float value) {
    key.push_back(std::bit_cast<std::uint32_t>(value));
}

// Six settings, then 3 + 4 + 3 numbers for each box: two boxes make 26. Boxes count in their given
// order, so the same boxes in another order make another key.
Key keyOf(const NavMeshGeometry& geometry, const NavMeshSettings& settings) {
    Key key;
    key.reserve(6 + geometry.boxes.size() * 10);
    for (float value : {settings.cellSize, settings.cellHeight, settings.agentRadius,
                        settings.agentHeight, settings.agentMaxClimb, settings.agentMaxSlope})
        add(key, value);
    for (const NavMeshGeometry::Box& box : geometry.boxes) {
        for (int i = 0; i < 3; ++i)
            add(key, box.centre[i]);
        for (int i = 0; i < 4; ++i)
            add(key, box.rotation[i]);
        for (int i = 0; i < 3; ++i)
            add(key, box.halfSize[i]);
    }
    return key;
}

struct Entry {
    Key key;
    std::shared_ptr<const DetourMesh> mesh;
};

// Most recently asked for first.
std::vector<Entry>& entries() {
    static std::vector<Entry> cached;
    return cached;
}

} // namespace

std::shared_ptr<const DetourMesh> NavMeshCache::get(const NavMeshGeometry& geometry,
                                                    const NavMeshSettings& settings,
                                                    Refusal& refusal) {
    Key key = keyOf(geometry, settings);
    std::vector<Entry>& cached = entries();
    const auto found =
        std::find_if(cached.begin(), cached.end(), [&](const Entry& e) { return e.key == key; });
    if (found != cached.end()) {
        // Moves the entry to the front and those before it back by one: A B C becomes C A B.
        std::rotate(cached.begin(), found, found + 1);
        refusal = Refusal::none();
        return cached.front().mesh;
    }
    std::shared_ptr<const DetourMesh> mesh = NavMeshBuilder::build(geometry, settings, refusal);
    if (!mesh) return nullptr;
    // Makes room before inserting, so the list never exceeds kCapacity.
    if (cached.size() == kCapacity) cached.pop_back();
    cached.insert(cached.begin(), Entry{std::move(key), mesh});
    return mesh;
}

} // namespace engine
