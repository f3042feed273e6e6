#pragma once

// How a collider becomes a Bullet body: its shape, its friction, the speed
// past which it sweeps, and its drag. Physics sources only (and a bench that
// builds bodies as the engine does).

#include "engine/physics/ColliderShape.h"

#include <btBulletDynamicsCommon.h>
#include <memory>

namespace engine {

inline constexpr float kBodyFriction = 0.75f;

// Boxes keep a margin under half their thinnest side; a millimetre is the
// thinnest side there is.
std::unique_ptr<btCollisionShape> makeBulletShape(const ColliderShape& shape);
// The half thickness of the shape's thinnest part, for continuous collision.
float thinnestHalf(const ColliderShape& shape);
// Drag as level designers know it removes drag * step of the velocity each
// step; Bullet's damping d keeps (1 - d)^seconds of it.
float bulletDamping(float drag, float step);

} // namespace engine
