#pragma once

namespace engine {

// Frame times are floats: fifty frames of 1/50 s sum to a hair under one
// second, so a duration counts as over this close to its end, far below any
// frame's length. Callers sum the frames in double to keep long clips exact.
inline constexpr double kDurationTolerance = 1e-5;

inline bool durationElapsed(double elapsed, double duration) {
    return elapsed + kDurationTolerance >= duration;
}

} // namespace engine
