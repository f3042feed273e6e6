#pragma once

// Bullet's test of a trigger pair; physics sources only.

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

namespace engine {

// Whether the real shapes of a trigger pair overlap, found afresh at each
// test. Bullet's general pair test keeps contact points from earlier steps,
// so with it a visitor that crosses a zone stays inside until the bounding
// boxes part; and it works out, at length, how deep one shape is in the
// other, every step a zone holds something moving (the mother in a room).
class TriggerOverlap : public btActivatingCollisionAlgorithm {
public:
    // A pair with a trigger on one side and two kinds of shape. Two boxes, two
    // spheres or two capsules keep Bullet's quick tests for their kind, which
    // also count two boxes that only meet face to face (a door's zones and
    // its walls) as apart, where the general test would see them touch.
    static bool takes(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b);

    TriggerOverlap(const btCollisionAlgorithmConstructionInfo& info,
                   const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b);
    ~TriggerOverlap() override;
    TriggerOverlap(const TriggerOverlap&) = delete;
    TriggerOverlap& operator=(const TriggerOverlap&) = delete;

    // One contact point while the shapes overlap, none while they do not.
    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1.0f;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

private:
    btPersistentManifold* manifold_ = nullptr;
};

} // namespace engine
