#pragma once

// The Bullet side of one collider; physics sources only.

#include "engine/math/Math.h"
#include "engine/memory/Ref.h"
#include "engine/physics/ColliderShape.h"

#include <btBulletDynamicsCommon.h>
#include <memory>
#include <optional>

namespace engine {

class Collider;
class Rigidbody;

// A static Bullet object that follows the collider's scene object, or the
// rigid body that its object's Rigidbody drives (kinematic or dynamic).
class ColliderBody {
public:
    ColliderBody(Collider& collider, Rigidbody* driver);
    ~ColliderBody();
    ColliderBody(const ColliderBody&) = delete;
    ColliderBody& operator=(const ColliderBody&) = delete;

    // Every Bullet object of ours carries its ColliderBody.
    static ColliderBody& of(const btCollisionObject& object) {
        return *static_cast<ColliderBody*>(object.getUserPointer());
    }

    Collider& collider() const { return collider_; }
    Rigidbody* driver() const { return driver_.get(); }
    btCollisionObject& object() { return *object_; }
    // Null unless a Rigidbody drives it.
    btRigidBody* rigidBody() const { return rigidBody_; }
    bool dynamic() const;
    // The shape, trigger flag, driver or kinematic flag differ from what it was built with.
    bool outdated(const Rigidbody* driver) const;
    // Carries the velocities over from the body this one replaces.
    void inheritMotion(const ColliderBody& previous);

    // Mass, drag, gravity and constraints from the driver.
    void applySettings(const Vec3& worldGravity);
    // Before a step: moves the Bullet object to its scene object's pose, and
    // notes the velocity it has going into the step.
    void followObject(float step);
    // Static, standing still and asleep: a step that finds it so and its
    // scene object where it was changes nothing of it.
    bool resting() const;
    // A static object that followed its scene object in this step's move.
    bool movedStatic() const { return movedStatic_; }
    // New, moving or simulated in this step: its trigger contacts may change.
    bool stirred() const { return stirred_; }
    // After a step: moves a dynamic body's scene object to the body.
    void moveObject();
    Vec3 velocityBeforeStep() const { return velocityBeforeStep_; }

private:
    // What a driver gives its body.
    struct Settings {
        float mass;
        float drag;
        float angularDrag;
        bool useGravity;
        int constraints;
        Vec3 gravity;
        bool operator==(const Settings&) const = default;
    };

    void rest();
    btTransform objectPose() const;
    void rememberObjectPose();
    bool objectMoved() const;

    Collider& collider_;
    Ref<Rigidbody> driver_;
    ColliderShape shape_;
    Vec3 center_;
    bool trigger_;
    bool kinematic_;
    std::unique_ptr<btCollisionShape> bulletShape_;
    std::unique_ptr<btCollisionObject> object_;
    // Kept beside the object, so that a step over resting colliders need not
    // read Bullet's memory to learn what each one is.
    btRigidBody* rigidBody_ = nullptr;
    // The activation a resting collider was last given; Bullet changes no
    // static object's own, so setting it again would change nothing.
    int restingState_ = -1;
    Vec3 objectPosition_{0.0f};
    Quat objectRotation_ = kIdentity;
    Vec3 velocityBeforeStep_{0.0f};
    std::optional<Settings> applied_;
    bool movedStatic_ = false;
    bool stirred_ = true;
    bool fresh_ = true;
};

} // namespace engine
