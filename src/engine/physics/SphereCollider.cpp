/*
 * Describes a sphere by its radius alone; the shape's other dimensions keep their defaults and
 * compare equal.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/reflection/Describer.h"

namespace engine {

void SphereCollider::describe(Describer& d) {
    Collider::describe(d);
    d.field("radius", radius, kSizes);
}

ColliderShape SphereCollider::shape() const {
    return {.kind = ColliderShape::Kind::Sphere, .radius = radius};
}

} // namespace engine
