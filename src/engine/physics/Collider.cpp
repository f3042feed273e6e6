/*
 * Enters a collider into the physics world when it is enabled, takes it out when disabled, and
 * draws its outline for debugging. Without a body, attachedRigidbody answers null.
 */
#include "engine/physics/Collider.h"

#include "engine/object/DebugShapes.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Systems.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflection/Describer.h"

namespace engine {

namespace {

constexpr Color kTriggerColor{1.0f, 0.85f, 0.1f, 1.0f};

// Ids start at 1 and rise. The counter has no lock, so colliders must be made on one thread.
// ContactTracker builds its pair keys from these ids.
std::uint64_t nextColliderId() {
    static std::uint64_t counter = 0;
    return ++counter;
}
} // namespace

Collider::Collider() : id_(nextColliderId()) {
}

Collider::~Collider() = default;

void Collider::describe(Describer& d) {
    d.field("isTrigger", isTrigger);
    d.field("center", center);
}

Rigidbody* Collider::attachedRigidbody() const {
    return body_ ? body_->driver() : nullptr;
}

void Collider::onEnable() {
    engine().physics().add(*this);
}

void Collider::onDisable() {
    engine().physics().remove(*this);
}

void Collider::drawShape(DebugShapes& shapes, const Color& color) const {
    const ColliderShape volume = shape();
    const Quat rotation = object().rotation();
    // The centre is an offset in the object's frame, so it turns with the object.
    const Vec3 middle = object().position() + rotation * center;
    switch (volume.kind) {
    case ColliderShape::Kind::Box:
        shapes.box(middle, rotation, volume.size, color);
        break;
    case ColliderShape::Kind::Sphere:
        shapes.circle(middle, volume.radius, color);
        break;
    case ColliderShape::Kind::Capsule: {
        // Drawn as the box around the capsule: radius 0.5, height 2 and direction 1 give 1 by 2 by
        // 1.
        Vec3 size(2.0f * volume.radius);
        size[volume.direction] = volume.height;
        shapes.box(middle, rotation, size, color);
        break;
    }
    }
}

void Collider::drawDebug(DebugShapes& shapes) const {
    if (isTrigger) drawShape(shapes, kTriggerColor);
}

} // namespace engine
