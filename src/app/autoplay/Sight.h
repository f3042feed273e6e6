#pragma once

#include "engine/math/Math.h"

namespace engine {
class PhysicsWorld;
class SceneObject;
} // namespace engine
namespace kit {
class PlayerController;
}

namespace app {

// Nothing solid but the boy himself stands between the two points.
bool clearView(const engine::PhysicsWorld& physics, const engine::Vec3& from,
               const engine::Vec3& to);
// Where the boy looks from: his camera.
const engine::SceneObject& eyeOf(const kit::PlayerController& player);

} // namespace app
