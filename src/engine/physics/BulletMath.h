#pragma once

// Conversions between our math types and Bullet's; physics sources only.

#include "engine/math/Math.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

inline btVector3 toBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion toBullet(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}

inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat fromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

} // namespace engine
