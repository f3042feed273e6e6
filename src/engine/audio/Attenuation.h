#pragma once

namespace engine {

// How a positional sound fades with distance: full volume up to
// `minDistance`, then falling as minDistance / (minDistance + rolloff *
// (d - minDistance)), and no further beyond `maxDistance`. A rolloff of 0
// does not fade at all.
struct Attenuation {
    float minDistance = 1.0f;
    float maxDistance = 30.0f;
    float rolloff = 1.0f;

    float gainAt(float distance) const;
    bool operator==(const Attenuation&) const = default;
};

} // namespace engine
