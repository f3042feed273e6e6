#pragma once

#include "engine/math/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RayRegion.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

class BulletWorld;
class Collider;
class ColliderBody;
class Rigidbody;
class SceneObject;

// The colliders and rigid bodies of every running scene, stepped by the
// engine at a fixed rate. After each step it tells both objects of every
// contact that began, lasted or ended. Rays see the poses of the last step
// and of colliders enabled since.
class PhysicsWorld {
public:
    // Rays are cut to this length; no level comes near it.
    static constexpr float kMaxRayDistance = 1.0e4f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec3 gravity() const { return gravity_; }
    void setGravity(const Vec3& gravity) { gravity_ = gravity; }
    // Whether a ray stops at trigger volumes. A ray passes them unless it
    // asks, so that the zones at doors and hiding places do not block sight lines.
    enum class Triggers { Pass, Stop };

    // The first collider on a layer of `layerMask` along the ray, skipping
    // any the ray starts inside and those of `ignoring` and the objects under it.
    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                      float maxDistance = kMaxRayDistance,
                                      int layerMask = kDefaultRaycastLayers,
                                      Triggers triggers = Triggers::Pass,
                                      const SceneObject* ignoring = nullptr) const;

    // What rays of `layerMask` inside the box from `min` to `max` could stop
    // at, passing through those of `ignoring` and the objects under it: looked
    // up once for many rays, and empty when every such ray meets nothing.
    RayRegion rayRegion(const Vec3& min, const Vec3& max, int layerMask = kDefaultRaycastLayers,
                        Triggers triggers = Triggers::Pass,
                        const SceneObject* ignoring = nullptr) const;
    // The same as raycast with the region's layers, triggers and ignored
    // object, for a ray inside the region's box.
    std::optional<RaycastHit> raycast(const RayRegion& region, const Vec3& origin,
                                      const Vec3& direction, float maxDistance) const;

    void step(float seconds);

private:
    friend class Collider;
    friend class Rigidbody;

    // A collider and what the last step saw of it, side by side with the
    // others: a step passes over a collider at rest, one that neither its
    // object's pose nor its own fields have changed since, reading only this
    // and the collider's fields.
    struct Entry {
        explicit Entry(Collider& c);
        Collider* collider;
        std::uint32_t objectSlot;
        std::uint32_t poseVersion = 0;
        bool resting = false;
        bool trigger = false;
        Vec3 center{0.0f};
        ColliderShape shape;
    };

    void add(Collider& collider);
    void remove(Collider& collider);
    // Re-decides which collider of `object` its Rigidbody simulates.
    void refresh(SceneObject& object);
    void rebuildIfOutdated(Collider& collider);
    Rigidbody* driverOf(const Collider& collider) const;
    // The body `rigidbody` simulates, up to date with its fields; null without one.
    ColliderBody* bodyDrivenBy(const Rigidbody& rigidbody);
    void prepare(float seconds);
    bool stillResting(const Entry& entry) const;
    void noteRest(Entry& entry);
    void sweepRemoved();

    Vec3 gravity_{0.0f, -9.81f, 0.0f};
    std::unique_ptr<BulletWorld> bullet_;
    // In the order they came; a removed one is null until the next step.
    std::vector<Entry> colliders_;
    std::unordered_map<const Collider*, std::size_t> entryOf_;
    std::size_t removed_ = 0;
    // One step's touches; kept so that a step allocates none.
    std::vector<Touch> touches_;
    ContactTracker contacts_;
};

} // namespace engine
