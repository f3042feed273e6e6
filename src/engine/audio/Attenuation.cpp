#include "engine/audio/Attenuation.h"

#include <algorithm>

namespace engine {

float Attenuation::gainAt(float distance) const {
    // A designer's zero or negative distances would divide by zero.
    const float nearest = std::max(minDistance, 0.01f);
    const float farthest = std::max(maxDistance, nearest);
    const float d = std::clamp(distance, nearest, farthest);
    const float fall = std::max(rolloff, 0.0f);
    return nearest / (nearest + fall * (d - nearest));
}

} // namespace engine
