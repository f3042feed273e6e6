#pragma once

#include "engine/math/Math.h"
#include "engine/object/Component.h"
#include "engine/physics/ColliderShape.h"
#include "engine/reflection/Describer.h"

#include <cstdint>
#include <memory>

namespace engine {

class ColliderBody;
class Rigidbody;

// A solid or trigger volume on a scene object. It follows its object's world
// pose, or moves the object when the object's Rigidbody simulates it. It
// takes part in physics while it is enabled on an active object.
class Collider : public Component {
public:
    // What a scene file may give a size or radius, in metres: the physics
    // and the navigation mesh count in floats, and ten kilometres is a town.
    static constexpr FieldRange kSizes{0.0, 10000.0};

    Vec3 center{0.0f};
    bool isTrigger = false;

    Collider();
    ~Collider() override;

    void describe(Describer& d) override;
    virtual ColliderShape shape() const = 0;

    // The rigid body that simulates this collider; none when it follows its object.
    Rigidbody* attachedRigidbody() const;
    // Unique among the colliders of a run, in the order they were made.
    std::uint64_t id() const { return id_; }

    // The volume's outline where it stands.
    void drawShape(DebugShapes& shapes, const Color& color) const;
    // Trigger zones show; solid colliders are the walls the view already has.
    void drawDebug(DebugShapes& shapes) const override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;

    std::uint64_t id_;
    std::unique_ptr<ColliderBody> body_;
};

} // namespace engine
