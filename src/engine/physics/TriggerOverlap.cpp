#include "engine/physics/TriggerOverlap.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {

namespace {

// Where and how deep are never asked of a trigger; only that a point is inside.
constexpr float kInside = 0.001f;

bool isTrigger(const btCollisionObject& object) {
    return !object.hasContactResponse();
}

// Bullet's shapes are a core grown by a margin (a capsule's core is a
// segment, a sphere's a point): two overlap where their cores come closer
// than both margins together.
bool overlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
             const btTransform& poseB) {
    const btVector3 guess = poseB.getOrigin() - poseA.getOrigin();
    btGjkEpaSolver2::sResults result;
    if (btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, guess, result))
        return result.distance < a.getMargin() + b.getMargin();
    if (result.status == btGjkEpaSolver2::sResults::Penetrating) return true;
    // The distance search gave up on a grazing pair; the depth search decides.
    return btGjkEpaSolver2::Penetration(&a, poseA, &b, poseB, guess, result);
}

} // namespace

bool TriggerOverlap::takes(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b) {
    if (!isTrigger(*a.getCollisionObject()) && !isTrigger(*b.getCollisionObject())) return false;
    const btCollisionShape& first = *a.getCollisionShape();
    const btCollisionShape& second = *b.getCollisionShape();
    return first.isConvex() && second.isConvex() && first.getShapeType() != second.getShapeType();
}

TriggerOverlap::TriggerOverlap(const btCollisionAlgorithmConstructionInfo& info,
                               const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b)
    : btActivatingCollisionAlgorithm(info, a, b) {
}

TriggerOverlap::~TriggerOverlap() {
    if (manifold_) m_dispatcher->releaseManifold(manifold_);
}

void TriggerOverlap::processCollision(const btCollisionObjectWrapper* a,
                                      const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                                      btManifoldResult* result) {
    if (!manifold_)
        manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
    result->setPersistentManifold(manifold_);
    manifold_->clearManifold();
    const btTransform& poseA = a->getWorldTransform();
    const btTransform& poseB = b->getWorldTransform();
    if (!overlap(*static_cast<const btConvexShape*>(a->getCollisionShape()), poseA,
                 *static_cast<const btConvexShape*>(b->getCollisionShape()), poseB))
        return;
    result->addContactPoint(btVector3(0.0f, 1.0f, 0.0f),
                            (poseA.getOrigin() + poseB.getOrigin()) * 0.5f, -kInside);
}

void TriggerOverlap::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold_) manifolds.push_back(manifold_);
}

} // namespace engine
