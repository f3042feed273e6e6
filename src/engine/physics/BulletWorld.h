#pragma once

// Bullet's collision and dynamics world; physics sources only.

#include "engine/math/Math.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/RayMemo.h"
#include "engine/physics/RayRegion.h"

#include <btBulletDynamicsCommon.h>
#include <optional>
#include <vector>

namespace engine {

class ColliderBody;
class SceneObject;

class BulletWorld {
public:
    struct RayHit {
        ColliderBody* body;
        Vec3 point;
        Vec3 normal;
        float fraction;
    };

    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    void add(ColliderBody& body);
    void remove(ColliderBody& body);
    void step(float seconds);
    // Passes through the colliders of `ignoring` and of every object under it.
    std::optional<RayHit> raycast(const Vec3& from, const Vec3& to, int layerMask, bool hitTriggers,
                                  const SceneObject* ignoring = nullptr);
    // What such rays inside the box from `min` to `max` could meet.
    RayRegion rayRegion(const Vec3& min, const Vec3& max, int layerMask, bool hitTriggers,
                        const SceneObject* ignoring);
    // The same answer as a ray with the region's layers, kind and ignored object.
    std::optional<RayHit> raycast(const RayRegion& region, const Vec3& from, const Vec3& to);
    // Pairs whose real shapes overlap (triggers) or touch (solids); fills `touches` afresh.
    void findTouches(std::vector<Touch>& touches) const;
    // Static objects that moved push sleeping bodies: wake what they touch.
    void wakeBodiesTouchingMovedObjects();
    // Tells the rays that `object` stood at `pose` before a move, or stands there after it.
    void movedThrough(const btCollisionObject& object, const btTransform& pose);

    // An object whose bounds a ray crosses, with the fraction of the ray where it enters them.
    struct RayCandidate {
        btScalar entry;
        btCollisionObject* object;
    };

private:
    // Which pairs Bullet tests at all: never two colliders of one object,
    // triggers with anything, solids only against a dynamic body.
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    // Skips the contact test of a trigger pair when neither collider is new
    // or moved this step: its overlap is as it was, and its contact points
    // stay in place, so stays go on and nothing enters or leaves. A house has
    // many zones resting against walls and floors.
    struct Dispatcher : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
        btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* a,
                                            const btCollisionObjectWrapper* b,
                                            btPersistentManifold* shared,
                                            ebtDispatcherQueryType query) override;
    };

    btDefaultCollisionConfiguration configuration_;
    Dispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    static std::optional<RayHit> answer(const std::optional<RayMemo::Hit>& hit);
    bool stillHolds(const RayRegion& region, const Vec3& from, const Vec3& to) const;
    // The nearest hit among the ray's candidates, which is kept for the ray.
    std::optional<RayHit> nearestCandidateHit(const RayMemo::Ray& ray);

    PairFilter filter_;
    // One ray's candidates, nearest first; kept so that a ray allocates nothing.
    std::vector<RayCandidate> rayCandidates_;
    RayMemo rays_;
    // Bodies come and go and the broadphase's bounds move only with these.
    std::uint64_t changes_ = 0;
};

} // namespace engine
