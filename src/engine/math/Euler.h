#pragma once

#include "engine/math/Math.h"

namespace engine {

// Euler angles in degrees as level designers write them: roll about z first,
// then pitch about x, then yaw about y (yaw * pitch * roll).
Quat fromEulerDegrees(const Vec3& degrees);
// The inverse: pitch in [-90, 90], yaw and roll in (-180, 180]. At a pitch of
// +-90 degrees yaw and roll turn about one axis; the roll is then reported as 0.
Vec3 toEulerDegrees(const Quat& rotation);

} // namespace engine
