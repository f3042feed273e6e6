/*
 * Builds a Bullet world from a scene's standing colliders and keeps a set of bodies moving in it
 * for as long as it is stepped. The constructor copies the static colliders in; callers then add
 * cups and balls, and each call to frame() turns frame time into fixed steps. After a step the
 * solid contacts are compared with those of the step before, which tells the cups that have just
 * landed; once the steps are done, landed or lost cups are thrown again and balls whose time is up
 * are shot again.
 */
#pragma once

#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BulletShape.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <memory>
#include <random>
#include <utility>
#include <vector>

// Bodies thrown and shot in a plain Bullet world that holds the house's own
// colliders that do not fall (walls, furniture, trigger zones, the mother and
// the boy where they stand) and nothing of ours: what Bullet alone costs for
// the bodies. The bodies are built as the engine builds
// them (shapes, margins, mass, friction, damping, continuous collision) and
// stepped as the engine steps, at a fixed rate under 60 frames a second.
// The static objects sleep, so Bullet neither moves their bounds nor pairs
// them with each other.
class BareHouse {
public:
    // A frame is shorter than a step, so some frames take no step and none takes more than one:
    // six frames make 0.1 s, which is five steps.
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kStep = 0.02f;

    // What a body is made of, from a collider and its rigid body.
    struct Body {
        // Not owned, and read only while the body is being built: neither Thrown nor Shot keeps
        // it.
        const engine::Collider* collider;
        float mass;
        float drag;
        float angularDrag;
    };

    explicit BareHouse(const engine::Scene& house)
        : dispatcher_(&configuration_),
          world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        world_.setForceUpdateAllAabbs(false);
        for (const auto& object : house.objects())
            for (const auto& component : object->components())
                if (const auto* collider = dynamic_cast<const engine::Collider*>(component.get());
                    collider && standsStill(*collider))
                    addStatic(*collider);
    }
    // The bodies and static objects are declared after the world and so are destroyed before it.
    // They have to leave the world here, or it would be left with pointers to freed objects.
    ~BareHouse() {
        for (auto& thrown : cups_)
            world_.removeRigidBody(thrown.body.get());
        for (auto& shot : balls_)
            world_.removeRigidBody(shot.body.get());
        for (auto& object : statics_)
            world_.removeCollisionObject(object.get());
    }
    BareHouse(const BareHouse&) = delete;
    BareHouse& operator=(const BareHouse&) = delete;

    // A body at `at`, thrown with `impulse` and a random tumble of `tumble`,
    // and again with each first touch after a throw; put back at `at` when
    // it has fallen under `lost`.
    void throwCup(const Body& made, const engine::Vec3& at, const engine::Vec3& impulse,
                  float tumble, float lost) {
        cups_.push_back({dynamicBody(made, at, engine::kIdentity),
                         poseOf(*made.collider, at, engine::kIdentity), impulse, tumble, lost,
                         true});
        // The index leads from a Bullet contact back to the cup. Balls and static objects keep
        // Bullet's default of -1. Cups may only be added at the end of the list, as removing or
        // reordering them would make these indices wrong.
        cups_.back().body->setUserIndex(static_cast<int>(cups_.size() - 1));
        throwAgain(cups_.back());
    }
    // A body shot from `from` with `impulse`, shot again from there `every` seconds.
    void shootBall(const Body& made, const engine::Vec3& from, const engine::Quat& rotation,
                   const engine::Vec3& impulse, float every) {
        balls_.push_back({dynamicBody(made, from, rotation), poseOf(*made.collider, from, rotation),
                          impulse, every, 0.0f});
        shootAgain(balls_.back());
    }

    void frame() {
        accumulator_ += kFrame;
        // The small term lets a sum that float rounding left just under a whole step still take
        // that step.
        while (accumulator_ + 1e-9f >= kStep) {
            accumulator_ -= kStep;
            // With zero substeps Bullet takes exactly one step of the given length and does no
            // time keeping of its own, so accumulator_ alone decides when to step.
            world_.stepSimulation(kStep, 0, kStep);
            landCups();
        }
        for (Thrown& thrown : cups_) {
            // putBack clears inFlight, so the next line throws the cup again in the same frame. It
            // must come first.
            if (thrown.body->getWorldTransform().getOrigin().y() < thrown.lost) putBack(thrown);
            if (!thrown.inFlight) throwAgain(thrown);
        }
        // Counts frame time and not steps: with `every` at 0.5 a ball is shot again after about 30
        // frames.
        for (Shot& shot : balls_)
            if ((shot.flown += kFrame) >= shot.every) shootAgain(shot);
    }

private:
    // Solids count as touching up to this gap, as the engine counts them.
    static constexpr float kContactOffset = 0.01f;

    struct Thrown {
        std::unique_ptr<btRigidBody> body;
        btTransform start;
        engine::Vec3 impulse;
        float tumble;
        float lost;
        bool inFlight;
    };
    struct Shot {
        std::unique_ptr<btRigidBody> body;
        btTransform muzzle;
        engine::Vec3 impulse;
        float every;
        float flown;
    };
    using Pair = std::pair<const btCollisionObject*, const btCollisionObject*>;

    // A collider with no rigid body, or with a kinematic one, counts as standing still, as physics
    // does not move it. Disabled colliders are left out.
    static bool standsStill(const engine::Collider& collider) {
        const engine::Rigidbody* driver = collider.attachedRigidbody();
        return collider.isActiveAndEnabled() && (!driver || driver->isKinematic);
    }

    static btTransform poseOf(const engine::Collider& collider, const engine::Vec3& at,
                              const engine::Quat& rotation) {
        // The pose is that of the collider's centre, not the object's origin. An object at (1, 0,
        // 0) with no rotation and a centre of (0, 0.5, 0) gives (1, 0.5, 0).
        const engine::Vec3 centre = at + rotation * collider.center;
        return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                           btVector3(centre.x, centre.y, centre.z));
    }

    btCollisionShape& shapeOf(const engine::Collider& collider) {
        // Bullet does not own shapes, so they are kept here. The returned reference stays good
        // when the vector grows, because each shape lives on the heap.
        shapes_.push_back(engine::makeBulletShape(collider.shape()));
        return *shapes_.back();
    }

    void addStatic(const engine::Collider& collider) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(&shapeOf(collider));
        // The pose has to be set before the object joins the world: its bounds are worked out on
        // joining and are not refreshed while it sleeps.
        object->setWorldTransform(
            poseOf(collider, collider.object().position(), collider.object().rotation()));
        object->setFriction(engine::kBodyFriction);
        // Triggers still get contacts reported but push nothing; landCups skips them by this same
        // flag.
        object->setCollisionFlags(
            btCollisionObject::CF_STATIC_OBJECT |
            (collider.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        world_.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        object->setActivationState(ISLAND_SLEEPING);
        statics_.push_back(std::move(object));
    }

    std::unique_ptr<btRigidBody> dynamicBody(const Body& made, const engine::Vec3& at,
                                             const engine::Quat& rotation) {
        btCollisionShape& shape = shapeOf(*made.collider);
        btVector3 inertia(0, 0, 0);
        // A zero inertia would mean a body that cannot be turned, and the tumble would do nothing.
        shape.calculateLocalInertia(made.mass, inertia);
        // There is no motion state, so Bullet takes the first pose from m_startWorldTransform.
        btRigidBody::btRigidBodyConstructionInfo info(made.mass, nullptr, &shape, inertia);
        info.m_startWorldTransform = poseOf(*made.collider, at, rotation);
        info.m_friction = engine::kBodyFriction;
        auto body = std::make_unique<btRigidBody>(info);
        body->setDamping(engine::bulletDamping(made.drag, kStep),
                         engine::bulletDamping(made.angularDrag, kStep));
        const float thin = engine::thinnestHalf(made.collider->shape());
        // A body that moves further than its thinnest half in one step is swept, so it cannot pass
        // through a thin wall. With a half of 0.05 and a step of 0.02 s that starts above 2.5 m/s.
        // The swept sphere is a little smaller than the half so that it stays inside the shape.
        body->setCcdMotionThreshold(thin);
        body->setCcdSweptSphereRadius(thin * 0.9f);
        world_.addRigidBody(body.get());
        return body;
    }

    // Throws the cup from wherever it is now. The old velocity is cleared first, so the impulse
    // alone sets the launch speed: an impulse of 2 on a mass of 0.5 gives 4 m/s.
    void throwAgain(Thrown& thrown) {
        btRigidBody& body = *thrown.body;
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.applyCentralImpulse(btVector3(thrown.impulse.x, thrown.impulse.y, thrown.impulse.z));
        const engine::Vec3 tumble = engine::randomInsideUnitSphere(random_) * thrown.tumble;
        body.applyTorqueImpulse(btVector3(tumble.x, tumble.y, tumble.z));
        // Bullet does not move a sleeping body, and a cup that came to rest may be asleep.
        body.activate(true);
        thrown.inFlight = true;
    }

    // Leaves the old velocity in place; throwAgain, which frame() calls next, clears it.
    static void putBack(Thrown& thrown) {
        thrown.body->setWorldTransform(thrown.start);
        thrown.body->setInterpolationWorldTransform(thrown.start);
        thrown.inFlight = false;
    }

    void shootAgain(Shot& shot) {
        btRigidBody& body = *shot.body;
        body.setWorldTransform(shot.muzzle);
        body.setInterpolationWorldTransform(shot.muzzle);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.applyCentralImpulse(btVector3(shot.impulse.x, shot.impulse.y, shot.impulse.z));
        body.activate(true);
        shot.flown = 0.0f;
    }

    // A cup in flight lands on the first solid touch that the step before did not have.
    void landCups() {
        // The last step's pairs become the ones to compare with. They are already sorted, as the
        // binary search below needs.
        before_.swap(touching_);
        touching_.clear();
        const int count = dispatcher_.getNumManifolds();
        for (int i = 0; i < count; ++i) {
            const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
            if (!manifold.getBody0()->hasContactResponse() ||
                !manifold.getBody1()->hasContactResponse())
                continue;
            for (int p = 0; p < manifold.getNumContacts(); ++p)
                if (manifold.getContactPoint(p).getDistance() < kContactOffset) {
                    // Ordering the two by address makes a pair equal to itself in the next step,
                    // whichever body Bullet lists first. One near point is enough, hence the
                    // break.
                    touching_.push_back(std::minmax(manifold.getBody0(), manifold.getBody1()));
                    break;
                }
        }
        std::sort(touching_.begin(), touching_.end());
        for (const Pair& pair : touching_)
            if (!std::binary_search(before_.begin(), before_.end(), pair)) {
                // Either side may be a cup, or both when two cups meet.
                land(*pair.first);
                land(*pair.second);
            }
    }

    void land(const btCollisionObject& object) {
        if (object.getUserIndex() < 0) return;
        Thrown& thrown = cups_[static_cast<std::size_t>(object.getUserIndex())];
        // A cup may touch several things in one step; only the first touch counts.
        if (!thrown.inFlight) return;
        thrown.body->setLinearVelocity(btVector3(0, 0, 0));
        thrown.body->setAngularVelocity(btVector3(0, 0, 0));
        thrown.inFlight = false;
    }

    // The world is built on pointers to the four members above it, so they must stay declared
    // before it. Likewise the shapes come before the objects that use them, so that they are
    // destroyed later.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> statics_;
    std::vector<Thrown> cups_;
    std::vector<Shot> balls_;
    std::vector<Pair> touching_;
    std::vector<Pair> before_;
    // The fixed seed gives the same series of tumbles in each run.
    std::mt19937 random_{7};
    float accumulator_ = 0.0f;
};
