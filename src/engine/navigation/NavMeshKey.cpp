/*
 * Flattens the settings and boxes of a mesh into one list of 32-bit words, compared word by word
 * and hashed as raw bytes.
 */
#include "engine/navigation/NavMeshKey.h"

#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSettings.h"

#include <bit>

namespace engine {

namespace {

void add(NavMeshKey& key, float value) {
    key.words.push_back(std::bit_cast<std::uint32_t>(value));
}

} // namespace

NavMeshKey NavMeshKey::of(const NavMeshGeometry& geometry, const NavMeshSettings& settings) {
    NavMeshKey key;
    // Six settings, then ten words a box: three of centre, four of rotation, three of half size.
    // Two boxes make 26 words.
    key.words.reserve(6 + geometry.boxes.size() * 10);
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

std::uint64_t NavMeshKey::hash() const {
    // Reads the words as they lie in memory, so the hash depends on the machine's byte order.
    return fnv1a(words.data(), words.size() * sizeof(std::uint32_t));
}

std::uint64_t fnv1a(const void* bytes, std::size_t size, std::uint64_t hash) {
    const auto* byte = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ byte[i]) * 0x100000001b3ULL;
    return hash;
}

} // namespace engine
