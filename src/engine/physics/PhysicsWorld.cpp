/*
 * Keeps a ColliderBody for each added collider in line with its scene object and answers rays
 * through Bullet. A step brings the bodies up to date, runs Bullet, writes simulated poses back
 * and hands the touches to the contact tracker. Entries in colliders_ are found by index through
 * entryOf_, so a removal only nulls its entry and the next step's sweep renumbers the rest. Adding
 * or removing a collider also decides anew which one its object's Rigidbody drives.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/object/SceneObject.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace engine {

namespace {

// How far a ray goes; none when it has no direction or no length.
std::optional<float> reachOf(const Vec3& direction, float maxDistance) {
    // Negated comparisons, so that a NaN direction or distance gives no ray either.
    if (!(glm::length(direction) > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
    return std::min(maxDistance, PhysicsWorld::kMaxRayDistance);
}

std::optional<RaycastHit> hitOf(const std::optional<BulletWorld::RayHit>& hit, float reach) {
    if (!hit) return std::nullopt;
    Collider& collider = hit->body->collider();
    // The fraction runs over the cut ray: 0.25 of a reach of 40 is a distance of 10.
    return RaycastHit{&collider.object(), &collider, hit->point, hit->normal,
                      hit->fraction * reach};
}

} // namespace

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<BulletWorld>()) {
}

PhysicsWorld::~PhysicsWorld() = default;

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance, int layerMask, Triggers triggers,
                                                const SceneObject* ignoring) const {
    const auto reach = reachOf(direction, maxDistance);
    if (!reach) return std::nullopt;
    // The direction need not be of unit length: (0, 0, 2) with a reach of 10 is scaled by 5 and
    // ends 10 away.
    return hitOf(bullet_->raycast(origin, origin + direction * (*reach / glm::length(direction)),
                                  layerMask, triggers == Triggers::Stop, ignoring),
                 *reach);
}

std::optional<RaycastHit> PhysicsWorld::raycast(const RayRegion& region, const Vec3& origin,
                                                const Vec3& direction, float maxDistance) const {
    const auto reach = reachOf(direction, maxDistance);
    if (!reach) return std::nullopt;
    return hitOf(
        bullet_->raycast(region, origin, origin + direction * (*reach / glm::length(direction))),
        *reach);
}

RayRegion PhysicsWorld::rayRegion(const Vec3& min, const Vec3& max, int layerMask,
                                  Triggers triggers, const SceneObject* ignoring) const {
    return bullet_->rayRegion(min, max, layerMask, triggers == Triggers::Stop, ignoring);
}

void PhysicsWorld::step(float seconds) {
    prepare(seconds);
    bullet_->step(seconds);
    for (const Entry& entry : colliders_)
        if (entry.collider && !entry.resting) entry.collider->body_->moveObject();
    bullet_->findTouches(touches_);
    // Comes last, so that a callback finds simulated objects at their new poses and may add or
    // remove colliders while no loop runs over colliders_.
    contacts_.update(touches_);
}

void PhysicsWorld::prepare(float seconds) {
    // Must precede the loop, which dereferences each entry's collider without a null check.
    if (removed_ > 0) sweepRemoved();
    bool staticMoved = false;
    for (Entry& entry : colliders_) {
        if (stillResting(entry)) continue;
        Collider* collider = entry.collider;
        // Rigid bodies come and go through refresh(); each step only looks
        // for edits of the collider itself.
        if (collider->body_->outdated(collider->body_->driver())) rebuildIfOutdated(*collider);
        // Taken only now, since the rebuild above may have replaced body_.
        ColliderBody& body = *collider->body_;
        body.applySettings(gravity_);
        const btTransform before = body.object().getWorldTransform();
        body.followObject(seconds);
        // A simulated body awake now is awake after the step, which forgets every ray.
        if (const btTransform& after = body.object().getWorldTransform();
            !(body.dynamic() && body.object().isActive()) && !(after == before)) {
            // A ray across the old place may have hit this body, and one across the new place may
            // now be stopped by it.
            bullet_->movedThrough(body.object(), before);
            bullet_->movedThrough(body.object(), after);
        }
        staticMoved = staticMoved || body.movedStatic();
        noteRest(entry);
    }
    if (staticMoved) bullet_->wakeBodiesTouchingMovedObjects();
}

PhysicsWorld::Entry::Entry(Collider& c) : collider(&c), objectSlot(c.object().handle().slot()) {
}

// True while the last look found the body at rest and everything noteRest recorded still matches.
// A change to the pose version, trigger flag, centre or shape sends the collider through the full
// update in prepare.
bool PhysicsWorld::stillResting(const Entry& entry) const {
    const Collider& collider = *entry.collider;
    return entry.resting && SceneObject::poseVersion(entry.objectSlot) == entry.poseVersion &&
           collider.isTrigger == entry.trigger && collider.center == entry.center &&
           collider.shape() == entry.shape;
}

// After a step's look at the collider, which read its object's pose.
void PhysicsWorld::noteRest(Entry& entry) {
    const Collider& collider = *entry.collider;
    entry.resting = collider.body_->resting();
    entry.poseVersion = SceneObject::poseVersion(entry.objectSlot);
    entry.trigger = collider.isTrigger;
    entry.center = collider.center;
    entry.shape = collider.shape();
}

void PhysicsWorld::add(Collider& collider) {
    // Starts without a driver, because driverOf counts only colliders that have a body. The
    // refresh below then settles the matter for the whole object: a solid collider added beside a
    // driven trigger takes the Rigidbody over.
    collider.body_ = std::make_unique<ColliderBody>(collider, nullptr);
    bullet_->add(*collider.body_);
    entryOf_[&collider] = colliders_.size();
    colliders_.emplace_back(collider);
    refresh(collider.object());
}

void PhysicsWorld::sweepRemoved() {
    // Survivors keep their order but move down, so their indices are written again: with entry 1
    // of four struck out, 2 and 3 become 1 and 2.
    std::erase_if(colliders_, [](const Entry& entry) { return !entry.collider; });
    removed_ = 0;
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        entryOf_[colliders_[i].collider] = i;
}

void PhysicsWorld::remove(Collider& collider) {
    if (!collider.body_) return;
    bullet_->remove(*collider.body_);
    collider.body_.reset();
    // Struck out here and swept out before the next step: a scene of many
    // thousand boxes leaves in one pass, not one pass a box.
    if (const auto entry = entryOf_.find(&collider); entry != entryOf_.end()) {
        colliders_[entry->second].collider = nullptr;
        entryOf_.erase(entry);
        ++removed_;
    }
    // With body_ gone, driverOf passes over this collider, and another one on the object can take
    // over the Rigidbody.
    refresh(collider.object());
    contacts_.forget(collider);
}

void PhysicsWorld::refresh(SceneObject& object) {
    for (const auto& component : object.components())
        if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->body_)
            rebuildIfOutdated(*collider);
}

void PhysicsWorld::rebuildIfOutdated(Collider& collider) {
    Rigidbody* driver = driverOf(collider);
    if (!collider.body_->outdated(driver)) return;
    auto body = std::make_unique<ColliderBody>(collider, driver);
    body->inheritMotion(*collider.body_);
    body->applySettings(gravity_);
    // The old body has handed on its motion and must leave Bullet before the assignment below
    // destroys it.
    bullet_->remove(*collider.body_);
    collider.body_ = std::move(body);
    bullet_->add(*collider.body_);
    // A resting entry would be skipped by the next step, and the new body would not be made to
    // follow its object.
    for (Entry& entry : colliders_)
        if (entry.collider == &collider) entry.resting = false;
}

// Pairs the first Rigidbody in the world with the first solid collider that has a body, or the
// first trigger if none is solid. Of a trigger and two solids in that order, the first solid gets
// the driver and the others null.
Rigidbody* PhysicsWorld::driverOf(const Collider& collider) const {
    Rigidbody* driver = nullptr;
    const Collider* driven = nullptr;
    for (const auto& component : collider.object().components()) {
        if (auto* rigidbody = dynamic_cast<Rigidbody*>(component.get());
            rigidbody && rigidbody->inWorld_ && !driver)
            driver = rigidbody;
        if (auto* candidate = dynamic_cast<const Collider*>(component.get());
            candidate && candidate->body_ &&
            (!driven || (driven->isTrigger && !candidate->isTrigger)))
            driven = candidate;
    }
    return driven == &collider ? driver : nullptr;
}

ColliderBody* PhysicsWorld::bodyDrivenBy(const Rigidbody& rigidbody) {
    if (!rigidbody.inWorld_) return nullptr;
    SceneObject& object = rigidbody.object();
    // Fields may have been edited since the last step, so the choice of collider and the body are
    // renewed before the search. The collider owns the result, which a later rebuild or removal
    // destroys.
    refresh(object);
    for (const auto& component : object.components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (!collider || !collider->body_ || collider->body_->driver() != &rigidbody) continue;
        collider->body_->applySettings(gravity_);
        return collider->body_.get();
    }
    return nullptr;
}

} // namespace engine
