#include "engine/physics/Collider.h"

#include "engine/object/Systems.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflection/Describer.h"

namespace engine {

namespace {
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

} // namespace engine
