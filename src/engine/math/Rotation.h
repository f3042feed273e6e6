#pragma once

#include "engine/math/Math.h"

namespace engine {

// The rotation that turns +Z onto `direction` while keeping +X level, so the
// object's up stays on the side of world up. Straight up or down pitches
// about +X; a zero direction gives the identity.
Quat lookRotation(const Vec3& direction);
// Degrees between two rotations; 0 when they are all but equal.
float angleBetween(const Quat& a, const Quat& b);
// Turns `from` towards `to` by at most `maxDegrees`, along the shorter arc.
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);

} // namespace engine
