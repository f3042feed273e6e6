#pragma once

#include "engine/math/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

// A contact that has just begun, as one of the two objects sees it.
struct Collision {
    Collider& collider; // the other object's collider
    Vec3 point;
    Vec3 normal;           // from the other collider towards this object
    Vec3 relativeVelocity; // this object's velocity minus the other's, just before they met

    SceneObject& object() const { return collider.object(); }
    Rigidbody* rigidbody() const { return collider.attachedRigidbody(); }
    float relativeSpeed() const { return glm::length(relativeVelocity); }
};

} // namespace engine
