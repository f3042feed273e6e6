#pragma once

#include "engine/math/Math.h"
#include "engine/object/Component.h"

namespace engine {

class ColliderBody;

// How a force is applied: spread over the next step (Force, Acceleration) or
// at once (Impulse, VelocityChange); the second of each ignores the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Simulates the first collider of its own object (a solid one when there is
// one) and moves the object with it. Colliders on child objects follow the
// object. Fields take effect at the next step or the next force, whichever
// comes first; without a collider there is nothing to move.
class Rigidbody : public Component {
public:
    enum Constraint : int {
        FreezePositionX = 1 << 1,
        FreezePositionY = 1 << 2,
        FreezePositionZ = 1 << 3,
        FreezeRotationX = 1 << 4,
        FreezeRotationY = 1 << 5,
        FreezeRotationZ = 1 << 6,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    int constraints = 0; // Constraint flags, world axes

    void describe(Describer& d) override;

    Vec3 velocity() const;
    void setVelocity(const Vec3& velocity);
    // Radians per second about each world axis.
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& velocity);
    Vec3 worldCenterOfMass() const;

    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    // A push away from `centre` that falls off linearly to nothing at
    // `radius` (0: no fall-off); `upwardsModifier` lowers the centre.
    void addExplosionForce(float force, const Vec3& centre, float radius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;

    // The simulated body, with this component's fields applied; null when
    // the object has no collider in the world.
    ColliderBody* body() const;

    bool inWorld_ = false;
};

} // namespace engine
