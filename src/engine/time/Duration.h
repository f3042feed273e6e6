#pragma once

namespace engine {

// Frame times summed in float drift by a few ulps, so a clip of one second
// could end a frame late at 50 fps; a duration counts as over this close to
// its end, far below any frame's length.
inline constexpr float kDurationTolerance = 1e-5f;

inline bool durationElapsed(float elapsed, float duration) {
    return elapsed + kDurationTolerance >= duration;
}

} // namespace engine
