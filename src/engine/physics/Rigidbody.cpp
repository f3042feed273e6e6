/*
 * Reads and changes the motion of the Bullet body that simulates this object's collider. Each call
 * asks the physics world for that body afresh, because a refresh may replace it. Without a body
 * the getters fall back to zero or the object's position; the setters and forces also leave a body
 * that is not dynamic alone.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Systems.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflection/Describer.h"

namespace engine {

void Rigidbody::describe(Describer& d) {
    d.field("mass", mass);
    d.field("drag", drag);
    d.field("angularDrag", angularDrag);
    d.field("useGravity", useGravity);
    d.field("isKinematic", isKinematic);
    d.field("constraints", constraints);
}

void Rigidbody::onEnable() {
    // Set before refresh, because driverOf passes over a Rigidbody whose flag is off.
    inWorld_ = true;
    engine().physics().refresh(object());
}

void Rigidbody::onDisable() {
    // Cleared before refresh, so that the collider is rebuilt without this driver.
    inWorld_ = false;
    engine().physics().refresh(object());
}

ColliderBody* Rigidbody::body() const {
    return engine().physics().bodyDrivenBy(*this);
}

Vec3 Rigidbody::velocity() const {
    ColliderBody* b = body();
    return b ? fromBullet(b->rigidBody()->getLinearVelocity()) : Vec3(0.0f);
}

void Rigidbody::setVelocity(const Vec3& v) {
    ColliderBody* b = body();
    if (!b || !b->dynamic()) return;
    b->rigidBody()->setLinearVelocity(toBullet(v));
    // Bullet does not move a sleeping body, so the new velocity would lie unused until something
    // else woke it.
    b->rigidBody()->activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
    ColliderBody* b = body();
    return b ? fromBullet(b->rigidBody()->getAngularVelocity()) : Vec3(0.0f);
}

void Rigidbody::setAngularVelocity(const Vec3& v) {
    ColliderBody* b = body();
    if (!b || !b->dynamic()) return;
    b->rigidBody()->setAngularVelocity(toBullet(v));
    b->rigidBody()->activate(true);
}

Vec3 Rigidbody::worldCenterOfMass() const {
    ColliderBody* b = body();
    return b ? fromBullet(b->rigidBody()->getCenterOfMassPosition()) : object().position();
}

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
    ColliderBody* b = body();
    if (!b || !b->dynamic()) return;
    btRigidBody& rigid = *b->rigidBody();
    // Bullet keeps the inverse of the mass, which is zero for a body that is not dynamic; the test
    // above keeps that out of the division.
    const float massOf = 1.0f / rigid.getInvMass();
    switch (mode) {
    case ForceMode::Force:
        rigid.applyCentralForce(toBullet(force));
        break;
    case ForceMode::Acceleration:
        // Multiplying by the mass cancels Bullet's division by it: an acceleration of 3 on a mass
        // of 2 becomes a force of 6, and 6 / 2 is 3 again.
        rigid.applyCentralForce(toBullet(force * massOf));
        break;
    case ForceMode::Impulse:
        rigid.applyCentralImpulse(toBullet(force));
        break;
    case ForceMode::VelocityChange:
        rigid.applyCentralImpulse(toBullet(force * massOf));
        break;
    }
    rigid.activate(true);
}

void Rigidbody::addTorque(const Vec3& torque, ForceMode mode) {
    ColliderBody* b = body();
    if (!b || !b->dynamic()) return;
    btRigidBody& rigid = *b->rigidBody();
    const btVector3 t = toBullet(torque);
    // The counterpart of the mass for turning, a matrix because a shape may resist turning
    // differently about each axis. Multiplying by it cancels Bullet's own use of the inverse.
    const btMatrix3x3 inertia = rigid.getInvInertiaTensorWorld().inverse();
    switch (mode) {
    case ForceMode::Force:
        rigid.applyTorque(t);
        break;
    case ForceMode::Acceleration:
        rigid.applyTorque(inertia * t);
        break;
    case ForceMode::Impulse:
        rigid.applyTorqueImpulse(t);
        break;
    case ForceMode::VelocityChange:
        rigid.applyTorqueImpulse(inertia * t);
        break;
    }
    rigid.activate(true);
}

void Rigidbody::addExplosionForce(float force, const Vec3& centre, float radius,
                                  float upwardsModifier, ForceMode mode) {
    const Vec3 target = worldCenterOfMass();
    const float distance = glm::distance(target, centre);
    if (radius > 0.0f && distance > radius) return;
    // At distance 4 with radius 10 the factor is 1 - 0.4 = 0.6, so a force of 50 arrives as 30.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // The lowered centre bends only the direction; distance and fall-off keep the real one. For a
    // body 3 to the side and level with the centre, a modifier of 3 gives a push at 45 degrees
    // upwards.
    const Vec3 away = target - (centre - Vec3(0.0f, upwardsModifier, 0.0f));
    // An explosion at the body's own centre throws it straight up.
    const float length = glm::length(away);
    const Vec3 direction = length > 1e-5f ? away / length : Vec3(0.0f, 1.0f, 0.0f);
    addForce(direction * (force * falloff), mode);
}

} // namespace engine
