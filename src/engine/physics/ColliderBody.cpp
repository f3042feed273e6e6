/*
 * Builds the Bullet object for one collider and carries poses both ways between it and the scene
 * object. Before a step followObject brings the Bullet side to the object; after it moveObject
 * brings the object to a simulated body. The remembered object pose is the last one both sides
 * agreed on, so a difference means something else moved the object. Shape, centre, trigger flag
 * and kind of body are fixed at construction and need a new ColliderBody to change, while
 * applySettings updates mass, drag, gravity and constraints in place.
 */
#include "engine/physics/ColliderBody.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Systems.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletShape.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kMinMass = 1e-7f;

// Bullet scales motion along an axis by this factor: 0 freezes it, 1 leaves it free.
float factor(int constraints, int flag) {
    return (constraints & flag) != 0 ? 0.0f : 1.0f;
}

} // namespace

ColliderBody::ColliderBody(Collider& collider, Rigidbody* driver)
    : collider_(collider), driver_(driver), shape_(collider.shape()), center_(collider.center),
      trigger_(collider.isTrigger), kinematic_(driver && driver->isKinematic),
      bulletShape_(makeBulletShape(shape_)) {
    // Without this, the first followObject would take the object's starting pose for a move.
    rememberObjectPose();
    if (driver) {
        // Zero mass is how Bullet marks a body it must not simulate. The 1 only makes the body
        // dynamic until applySettings gives the real mass.
        btRigidBody::btRigidBodyConstructionInfo info(kinematic_ ? 0.0f : 1.0f, nullptr,
                                                      bulletShape_.get());
        info.m_startWorldTransform = objectPose();
        info.m_friction = kBodyFriction;
        auto body = std::make_unique<btRigidBody>(info);
        // Otherwise adding the body to the world would overwrite the gravity applySettings chose.
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        if (kinematic_) {
            body->setCollisionFlags(body->getCollisionFlags() |
                                    btCollisionObject::CF_KINEMATIC_OBJECT);
            // A kinematic body must never fall asleep, as Bullet would stop following its moves.
            body->setActivationState(DISABLE_DEACTIVATION);
        } else {
            // A body that travels further than its thinnest half in one step is swept as a sphere,
            // so it cannot skip through a thin wall. With 0.1 the sweep starts above 0.1 per step
            // and uses a sphere of 0.09, which fits inside the shape.
            const float thin = thinnestHalf(shape_);
            body->setCcdMotionThreshold(thin);
            body->setCcdSweptSphereRadius(thin * 0.9f);
        }
        rigidBody_ = body.get();
        object_ = std::move(body);
    } else {
        object_ = std::make_unique<btCollisionObject>();
        object_->setCollisionShape(bulletShape_.get());
        object_->setWorldTransform(objectPose());
        object_->setFriction(kBodyFriction);
        object_->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    }
    // Added to the flags already there, so this has to come after the static flag, which is set by
    // plain assignment.
    if (trigger_)
        object_->setCollisionFlags(object_->getCollisionFlags() |
                                   btCollisionObject::CF_NO_CONTACT_RESPONSE);
    object_->setUserPointer(this);
}

// Members are destroyed in reverse order, so the Bullet object goes before the shape it points to.
ColliderBody::~ColliderBody() = default;

bool ColliderBody::dynamic() const {
    return driver_ && !kinematic_;
}

// True from the second still step on: the first followObject finds the collider fresh and leaves
// it active, the next one puts it to sleep.
bool ColliderBody::resting() const {
    return !rigidBody_ && !fresh_ && !stirred_ && restingState_ == ISLAND_SLEEPING;
}

bool ColliderBody::outdated(const Rigidbody* driver) const {
    return driver != driver_.get() || (driver && driver->isKinematic != kinematic_) ||
           collider_.isTrigger != trigger_ || collider_.center != center_ ||
           !(collider_.shape() == shape_);
}

// Velocities pass only between two simulated bodies; the check also keeps a static one, which has
// no rigid body, from being read.
void ColliderBody::inheritMotion(const ColliderBody& previous) {
    if (!dynamic() || !previous.dynamic()) return;
    rigidBody()->setLinearVelocity(previous.rigidBody()->getLinearVelocity());
    rigidBody()->setAngularVelocity(previous.rigidBody()->getAngularVelocity());
}

void ColliderBody::applySettings(const Vec3& worldGravity) {
    btRigidBody* body = rigidBody();
    Rigidbody* driver = driver_.get();
    // A kinematic body must keep its zero mass, since a positive one would make Bullet simulate
    // it.
    if (!body || !driver || kinematic_) return;
    const Settings wanted{driver->mass,       driver->drag,        driver->angularDrag,
                          driver->useGravity, driver->constraints, worldGravity};
    // Given again, the same would change nothing: Bullet keeps the inertia in
    // world axes up to date with each move it makes, and our one move of a
    // body, the jump in followObject, is followed by a step that moves it.
    if (applied_ == wanted) return;
    applied_ = wanted;
    // A mass of zero would turn the body static.
    const float mass = std::max(driver->mass, kMinMass);
    btVector3 inertia(0, 0, 0);
    bulletShape_->calculateLocalInertia(mass, inertia);
    body->setMassProps(mass, inertia);
    body->updateInertiaTensor();
    body->setDamping(bulletDamping(driver->drag, Systems::kFixedStep),
                     bulletDamping(driver->angularDrag, Systems::kFixedStep));
    // The body's only source of gravity, as the world's own is switched off for it.
    body->setGravity(driver->useGravity ? toBullet(worldGravity) : btVector3(0, 0, 0));
    const int c = driver->constraints;
    body->setLinearFactor(btVector3(factor(c, Rigidbody::FreezePositionX),
                                    factor(c, Rigidbody::FreezePositionY),
                                    factor(c, Rigidbody::FreezePositionZ)));
    body->setAngularFactor(btVector3(factor(c, Rigidbody::FreezeRotationX),
                                     factor(c, Rigidbody::FreezeRotationY),
                                     factor(c, Rigidbody::FreezeRotationZ)));
}

// Bullet places a body at the middle of its shape. An object at the origin with centre (0, 1, 0),
// turned 90 degrees about z, puts the body at (-1, 0, 0).
btTransform ColliderBody::objectPose() const {
    const SceneObject& object = collider_.object();
    const Quat rotation = object.rotation();
    return btTransform(toBullet(rotation), toBullet(object.position() + rotation * center_));
}

void ColliderBody::rememberObjectPose() {
    objectPosition_ = collider_.object().position();
    objectRotation_ = collider_.object().rotation();
}

// Compared exactly, so the smallest change counts as a move.
bool ColliderBody::objectMoved() const {
    const SceneObject& object = collider_.object();
    return object.position() != objectPosition_ || object.rotation() != objectRotation_;
}

void ColliderBody::followObject(float step) {
    btRigidBody* body = rigidBody();
    movedStatic_ = false;
    // A body's first step tests everything it overlaps where it was made.
    stirred_ = fresh_;
    fresh_ = false;
    if (dynamic()) {
        stirred_ = true;
        // Someone placed the object by hand: the body jumps there.
        if (objectMoved()) {
            // The interpolation pose jumps along, so the jump leaves no motion behind. The body
            // keeps its velocity and is woken, as a sleeper would hang where it was put.
            const btTransform pose = objectPose();
            body->setWorldTransform(pose);
            body->setInterpolationWorldTransform(pose);
            body->activate(true);
            rememberObjectPose();
        }
        velocityBeforeStep_ = fromBullet(body->getLinearVelocity());
        return;
    }
    if (!objectMoved()) {
        velocityBeforeStep_ = Vec3(0.0f);
        rest();
        return;
    }
    const Vec3 from = objectPosition_;
    rememberObjectPose();
    // A move of 0.1 in a step of 0.02 counts as a speed of 5. Turning adds nothing to it.
    velocityBeforeStep_ = (objectPosition_ - from) / step;
    // A kinematic body's velocity comes from this move, so it pushes what it meets.
    object_->setWorldTransform(objectPose());
    movedStatic_ = !body;
    stirred_ = true;
    rest();
}

// A collider without a rigid body sleeps while it stands still, so Bullet
// neither refreshes its bounds nor tests it against other sleepers.
void ColliderBody::rest() {
    // Rigid bodies have their activation managed by Bullet or fixed in the constructor.
    if (rigidBody_) return;
    const int state = stirred_ ? ACTIVE_TAG : ISLAND_SLEEPING;
    if (state == restingState_) return;
    restingState_ = state;
    object_->setActivationState(state);
}

void ColliderBody::moveObject() {
    btRigidBody* body = rigidBody();
    // A sleeping body has not moved, and a kinematic or static one follows its object, not the
    // reverse.
    if (!dynamic() || !body->isActive()) return;
    const btTransform& pose = body->getWorldTransform();
    const Quat rotation = fromBullet(pose.getRotation());
    SceneObject& object = collider_.object();
    object.setRotation(rotation);
    // Undoes the centre offset of objectPose: a body at (-1, 0, 0) in the example there puts the
    // object back at the origin.
    object.setPosition(fromBullet(pose.getOrigin()) - rotation * center_);
    // Reads the pose back from the object, so any rounding in setting it is not mistaken for a
    // move next step.
    rememberObjectPose();
}

} // namespace engine
