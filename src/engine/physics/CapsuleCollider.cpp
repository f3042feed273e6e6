/*
 * Registers a capsule's own fields after those of Collider and copies them into the plain
 * ColliderShape that PhysicsWorld compares to notice an edit.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/reflection/Describer.h"

namespace engine {

void CapsuleCollider::describe(Describer& d) {
    Collider::describe(d);
    d.field("radius", radius, kSizes);
    d.field("height", height, kSizes);
    d.field("direction", direction);
}

ColliderShape CapsuleCollider::shape() const {
    return {.kind = ColliderShape::Kind::Capsule,
            .radius = radius,
            .height = height,
            .direction = direction};
}

} // namespace engine
