#include "engine/physics/BulletWorld.h"

#include "engine/object/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/TriggerOverlap.h"

#include <algorithm>

namespace engine {

namespace {

// Solids count as touching up to this gap, so a body resting on the floor
// does not bounce in and out of contact.
constexpr float kContactOffset = 0.01f;

// Bullet finds where a ray meets a shape to within a centimetre; bounds grown
// by twice that hold every hit it reports.
constexpr float kRayTolerance = 0.02f;

// Bullet stores the collision object in the proxy as an untyped pointer when the object joins the
// world, so this cast holds for proxies of that world's broadphase.
const btCollisionObject& objectOf(const btBroadphaseProxy* proxy) {
    return *static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

bool isTrigger(const btCollisionObject& object) {
    return !object.hasContactResponse();
}

// The closest hit on an allowed layer. Bullet reports no hit on a shape the
// ray starts inside, which keeps an object's own collider out of its sight.
class LayerRayCallback : public btCollisionWorld::ClosestRayResultCallback {
public:
    LayerRayCallback(const btVector3& from, const btVector3& to, int layerMask, bool hitTriggers,
                     const SceneObject* ignoring)
        : ClosestRayResultCallback(from, to), layerMask_(layerMask), hitTriggers_(hitTriggers),
          ignoring_(ignoring) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const btCollisionObject& object = objectOf(proxy);
        if (isTrigger(object) && !hitTriggers_) return false;
        const SceneObject& owner = ColliderBody::of(object).collider().object();
        if ((layerMask_ & (1 << owner.layer())) == 0) return false;
        for (const SceneObject* o = &owner; o && ignoring_; o = o->parent())
            if (o == ignoring_) return false;
        return true;
    }

private:
    int layerMask_;
    bool hitTriggers_;
    const SceneObject* ignoring_;
};

// What a ray crosses the bounds of, nearest entry first, in the order found
// among equals.
class BoundsOnRay : public btBroadphaseRayCallback {
public:
    BoundsOnRay(const btVector3& from, const btVector3& to,
                std::vector<BulletWorld::RayCandidate>& found)
        : from_(from), found_(found) {
        const btVector3 ray = to - from;
        m_lambda_max = ray.length();
        const btVector3 direction = ray / m_lambda_max;
        // An axis the ray does not move along gets a huge inverse in place of a division by zero.
        // The sign picks the near face for the slab test: a ray going down z has sign 1 there and
        // enters through the maximum, bounds[1].
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f ? 1 : 0;
        }
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // A body's bounds in the broadphase are from before the step moved it.
        btVector3 bounds[2];
        object->getCollisionShape()->getAabb(object->getWorldTransform(), bounds[0], bounds[1]);
        bounds[0] -= btVector3(kRayTolerance, kRayTolerance, kRayTolerance);
        bounds[1] += btVector3(kRayTolerance, kRayTolerance, kRayTolerance);
        btScalar distance = 0.0f;
        // The distance comes back in world units. When the ray starts inside the bounds it can be
        // negative, which sorts that object to the front, where it belongs.
        if (!btRayAabb2(from_, m_rayDirectionInverse, m_signs, bounds, distance, 0.0f,
                        m_lambda_max))
            return true;
        // Scaled to a fraction of the ray so that it compares directly with Bullet's hit fraction.
        // On a ray 10 long, a box face 4 ahead is grown to 3.98 and gives 0.398.
        const btScalar entry = distance / m_lambda_max;
        // Inserting after equal entries keeps the list sorted at all times, which the early exit
        // in raycast depends on.
        const auto later = std::upper_bound(
            found_.begin(), found_.end(), entry,
            [](btScalar e, const BulletWorld::RayCandidate& c) { return e < c.entry; });
        found_.insert(later, {entry, object});
        return true;
    }

private:
    btVector3 from_;
    std::vector<BulletWorld::RayCandidate>& found_;
};

} // namespace

// Once installed, this alone decides on a pair and Bullet's default groups and masks no longer
// count. It reads flags that ColliderBody sets in its constructor, before the object is added. Two
// solid walls are turned down, while a static trigger and a wall are let through.
bool BulletWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a,
                                                      btBroadphaseProxy* b) const {
    const btCollisionObject& first = objectOf(a);
    const btCollisionObject& second = objectOf(b);
    if (&ColliderBody::of(first).collider().object() ==
        &ColliderBody::of(second).collider().object())
        return false;
    if (isTrigger(first) || isTrigger(second)) return true;
    return !first.isStaticOrKinematicObject() || !second.isStaticOrKinematicObject();
}

// The base test comes first and turns down pairs in which both objects sleep. Solid pairs then go
// ahead, since only triggers can do without a fresh test. The stirred flags must already describe
// this step.
bool BulletWorld::Dispatcher::needsCollision(const btCollisionObject* a,
                                             const btCollisionObject* b) {
    if (!btCollisionDispatcher::needsCollision(a, b)) return false;
    if (!isTrigger(*a) && !isTrigger(*b)) return true;
    return ColliderBody::of(*a).stirred() || ColliderBody::of(*b).stirred();
}

btCollisionAlgorithm* BulletWorld::Dispatcher::findAlgorithm(const btCollisionObjectWrapper* a,
                                                             const btCollisionObjectWrapper* b,
                                                             btPersistentManifold* shared,
                                                             ebtDispatcherQueryType query) {
    // Closest-point queries and the pairs TriggerOverlap does not take keep Bullet's stock
    // algorithms.
    if (query != BT_CONTACT_POINT_ALGORITHMS || !TriggerOverlap::takes(*a, *b))
        return btCollisionDispatcher::findAlgorithm(a, b, shared, query);
    const btCollisionAlgorithmConstructionInfo info(this, 0);
    // Built in memory from this dispatcher because Bullet later destroys the algorithm and hands
    // its memory back to the same dispatcher; a plain new would not match that release.
    return new (allocateCollisionAlgorithm(sizeof(TriggerOverlap))) TriggerOverlap(info, a, b);
}

// The world keeps pointers to the configuration, dispatcher, broadphase and solver, so these
// members must stay declared before it: they are then built earlier and destroyed later.
BulletWorld::BulletWorld()
    : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    // Installed before anything is added, because the filter is asked when a pair forms and not
    // again for pairs already there.
    world_.getPairCache()->setOverlapFilterCallback(&filter_);
    // Bounds are refreshed for active objects only. A static collider therefore has to be made
    // active in the step it moves, which ColliderBody::rest does.
    world_.setForceUpdateAllAabbs(false);
}

BulletWorld::~BulletWorld() = default;

void BulletWorld::add(ColliderBody& body) {
    ++changes_;
    rays_.clear();
    if (btRigidBody* rigid = body.rigidBody())
        world_.addRigidBody(rigid);
    else
        world_.addCollisionObject(&body.object());
}

void BulletWorld::remove(ColliderBody& body) {
    ++changes_;
    rays_.clear();
    world_.removeCollisionObject(&body.object());
}

void BulletWorld::step(float seconds) {
    ++changes_;
    world_.stepSimulation(seconds, 0, seconds);
    // Kinematic bodies move only where we put them; a simulated one that is awake moved.
    const auto& bodies = world_.getNonStaticRigidBodies();
    for (int i = 0; i < bodies.size(); ++i)
        if (!bodies[i]->isKinematicObject() && bodies[i]->isActive()) {
            rays_.clear();
            return;
        }
}

// A move needs this call for both poses: at the old one a remembered hit may be gone, at the new
// one a remembered miss may now be blocked.
void BulletWorld::movedThrough(const btCollisionObject& object, const btTransform& pose) {
    btVector3 min;
    btVector3 max;
    object.getCollisionShape()->getAabb(pose, min, max);
    rays_.forgetCrossing(min, max);
}

// Bullet's own ray test tries every shape whose bounds the ray crosses, and
// a house lines up many along one sight line. Tried nearest bounds first,
// the search ends at bounds that begin beyond the closest hit so far, as no
// shape inside them can be nearer.
std::optional<BulletWorld::RayHit> BulletWorld::raycast(const Vec3& from, const Vec3& to,
                                                        int layerMask, bool hitTriggers,
                                                        const SceneObject* ignoring) {
    const btVector3 start = toBullet(from);
    const btVector3 end = toBullet(to);
    const RayMemo::Ray ray{start, end, layerMask, hitTriggers, ignoring};
    if (const std::optional<RayMemo::Hit>* kept = rays_.find(ray)) return answer(*kept);
    rayCandidates_.clear();
    BoundsOnRay bounds(start, end, rayCandidates_);
    broadphase_.rayTest(start, end, bounds);
    return nearestCandidateHit(ray);
}

// The broadphase's own ray test reports, in the order of its tree, each body
// whose bounds there the ray crosses (the bounds of the tree's inner nodes
// hold those below them). The region holds those bodies of the box in the
// same order, so the same test of their bounds gives the same candidates.
std::optional<BulletWorld::RayHit> BulletWorld::raycast(const RayRegion& region, const Vec3& from,
                                                        const Vec3& to) {
    if (!stillHolds(region, from, to))
        return raycast(from, to, region.layerMask_, region.hitTriggers_, region.ignoring_);
    const btVector3 start = toBullet(from);
    const btVector3 end = toBullet(to);
    const RayMemo::Ray ray{start, end, region.layerMask_, region.hitTriggers_, region.ignoring_};
    if (const std::optional<RayMemo::Hit>* kept = rays_.find(ray)) return answer(*kept);
    rayCandidates_.clear();
    BoundsOnRay bounds(start, end, rayCandidates_);
    for (const RayRegion::Body& body : region.bodies_) {
        const btVector3 leaf[2] = {toBullet(body.low), toBullet(body.high)};
        btScalar entry = 1.0f;
        if (btRayAabb2(start, bounds.m_rayDirectionInverse, bounds.m_signs, leaf, entry, 0.0f,
                       bounds.m_lambda_max))
            bounds.process(body.body->object().getBroadphaseHandle());
    }
    return nearestCandidateHit(ray);
}

bool BulletWorld::stillHolds(const RayRegion& region, const Vec3& from, const Vec3& to) const {
    const auto inside = [&region](const Vec3& p) {
        return glm::all(glm::greaterThanEqual(p, region.min_)) &&
               glm::all(glm::lessThanEqual(p, region.max_));
    };
    return region.worldChanges_ == changes_ &&
           region.layerChanges_ == SceneObject::layerChanges() && inside(from) && inside(to);
}

std::optional<BulletWorld::RayHit> BulletWorld::nearestCandidateHit(const RayMemo::Ray& ray) {
    LayerRayCallback callback(ray.from, ray.to, ray.layerMask, ray.hitTriggers, ray.ignoring);
    const btTransform startPose(btQuaternion::getIdentity(), ray.from);
    const btTransform endPose(btQuaternion::getIdentity(), ray.to);
    for (const RayCandidate& candidate : rayCandidates_) {
        if (candidate.entry >= callback.m_closestHitFraction) break;
        btCollisionObject* object = candidate.object;
        if (!callback.needsCollision(object->getBroadphaseHandle())) continue;
        btCollisionWorld::rayTestSingle(startPose, endPose, object, object->getCollisionShape(),
                                        object->getWorldTransform(), callback);
    }
    std::optional<RayMemo::Hit> hit;
    if (callback.hasHit())
        hit = RayMemo::Hit{&ColliderBody::of(*callback.m_collisionObject), callback.m_hitPointWorld,
                           callback.m_hitNormalWorld, callback.m_closestHitFraction};
    rays_.keep(ray, hit);
    return answer(hit);
}

RayRegion BulletWorld::rayRegion(const Vec3& min, const Vec3& max, int layerMask, bool hitTriggers,
                                 const SceneObject* ignoring) {
    // A ray's candidates are those whose broadphase bounds it crosses, so
    // they lie in any box that holds the ray.
    class Bodies : public btBroadphaseAabbCallback {
    public:
        Bodies(const LayerRayCallback& filter, std::vector<RayRegion::Body>& found)
            : filter_(filter), found_(found) {}
        bool process(const btBroadphaseProxy* proxy) override {
            if (!filter_.needsCollision(const_cast<btBroadphaseProxy*>(proxy))) return true;
            const btDbvtVolume& bounds = static_cast<const btDbvtProxy*>(proxy)->leaf->volume;
            found_.push_back({&ColliderBody::of(objectOf(proxy)), fromBullet(bounds.Mins()),
                              fromBullet(bounds.Maxs())});
            return true;
        }

    private:
        const LayerRayCallback& filter_;
        std::vector<RayRegion::Body>& found_;
    };
    RayRegion region;
    region.min_ = min;
    region.max_ = max;
    region.layerMask_ = layerMask;
    region.hitTriggers_ = hitTriggers;
    region.ignoring_ = ignoring;
    region.worldChanges_ = changes_;
    region.layerChanges_ = SceneObject::layerChanges();
    const btVector3 low = toBullet(min);
    const btVector3 high = toBullet(max);
    const LayerRayCallback filter(low, high, layerMask, hitTriggers, ignoring);
    Bodies bodies(filter, region.bodies_);
    broadphase_.aabbTest(low, high, bodies);
    return region;
}

std::optional<BulletWorld::RayHit> BulletWorld::answer(const std::optional<RayMemo::Hit>& hit) {
    if (!hit) return std::nullopt;
    return RayHit{hit->body, fromBullet(hit->point), fromBullet(hit->normal.normalized()),
                  hit->fraction};
}

// Yields at most one touch per manifold, at its deepest point. Distances are negative where shapes
// overlap: between solids with points at 0.004 and -0.002 the second is chosen, and a pair whose
// nearest point is 0.02 apart is left out. For a trigger, 0.004 would not count either.
void BulletWorld::findTouches(std::vector<Touch>& touches) const {
    touches.clear();
    const int count = dispatcher_.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        const btCollisionObject& a = *manifold.getBody0();
        const btCollisionObject& b = *manifold.getBody1();
        const bool trigger = isTrigger(a) || isTrigger(b);
        // Triggers need real overlap; solids may rest a hair apart.
        const float reach = trigger ? 0.0f : kContactOffset;
        const btManifoldPoint* deepest = nullptr;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (point.getDistance() < reach &&
                (!deepest || point.getDistance() < deepest->getDistance()))
                deepest = &point;
        }
        if (!deepest) continue;
        const ColliderBody& first = ColliderBody::of(a);
        const ColliderBody& second = ColliderBody::of(b);
        // The point lies midway between the two surfaces and the normal runs from the second
        // collider towards the first. Velocities are those noted before the step, because by now
        // the solver has changed the bodies' own.
        touches.push_back(
            {&first.collider(), &second.collider(), trigger,
             fromBullet((deepest->getPositionWorldOnA() + deepest->getPositionWorldOnB()) * 0.5f),
             fromBullet(deepest->m_normalWorldOnB),
             first.velocityBeforeStep() - second.velocityBeforeStep()});
    }
}

// Relies on the movedStatic flags that followObject sets. It does not look at contact points, so a
// sleeper whose manifold with the moved object is empty wakes too.
void BulletWorld::wakeBodiesTouchingMovedObjects() {
    const int count = dispatcher_.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        ColliderBody& a = ColliderBody::of(*manifold.getBody0());
        ColliderBody& b = ColliderBody::of(*manifold.getBody1());
        if (!a.movedStatic() && !b.movedStatic()) continue;
        // Bullet ignores this call on static and kinematic objects, so there is no need to find
        // out which of the two is the sleeper.
        a.object().activate();
        b.object().activate();
    }
}

} // namespace engine
