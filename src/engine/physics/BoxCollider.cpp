/*
 * Describes a box's size and builds the collision shape from it.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/reflection/Describer.h"

namespace engine {

void BoxCollider::describe(Describer& d) {
    // Without this call, fields the base describes would be left out.
    Collider::describe(d);
    d.field("size", size, kSizes);
}

ColliderShape BoxCollider::shape() const {
    return {.kind = ColliderShape::Kind::Box, .size = size};
}

} // namespace engine
