#pragma once

#include "engine/math/Math.h"
#include "engine/memory/Ref.h"

namespace engine {

class Collider;
class SceneObject;

// The first thing a ray met. The references read as none once it is gone.
struct RaycastHit {
    Ref<SceneObject> object;
    Ref<Collider> collider;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
};

} // namespace engine
