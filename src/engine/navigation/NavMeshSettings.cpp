#include "engine/navigation/NavMeshSettings.h"

#include <fmt/format.h>

namespace engine {

namespace {

struct Range {
    const char* field;
    float value;
    float least;
    float most;
};

} // namespace

Refusal NavMeshSettings::problem() const {
    // Voxels from a centimetre to a metre, walkers up to ten metres: every
    // level and walker fits, and the voxel counts Recast keeps in ints stay
    // small (10 m over 5 mm is 2000).
    const Range ranges[] = {
        {"cellSize", cellSize, 0.01f, 1.0f},
        {"cellHeight", cellHeight, 0.005f, 1.0f},
        {"agentRadius", agentRadius, 0.0f, 10.0f},
        {"agentHeight", agentHeight, 0.1f, 10.0f},
        {"agentMaxClimb", agentMaxClimb, 0.0f, 10.0f},
        // Recast takes the slope's cosine: 90 degrees would make every wall a floor.
        {"agentMaxSlope", agentMaxSlope, 0.0f, 89.0f},
    };
    for (const Range& range : ranges)
        if (!(range.value >= range.least && range.value <= range.most))
            return Refusal(fmt::format("{}: expected {} to {}, got {}", range.field, range.least,
                                       range.most, range.value));
    return Refusal::none();
}

} // namespace engine
