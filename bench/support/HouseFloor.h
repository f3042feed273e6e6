#pragma once

#include "engine/math/Math.h"
#include "engine/navigation/DetourMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BulletShape.h"
#include "engine/physics/Collider.h"
#include "game/mother/Enemy.h"
#include "support/ShippedHouse.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <memory>
#include <vector>

// What a house frame cannot do without, done by the libraries alone: one
// Bullet step of a world that holds the house's colliders, with the mother's
// and the boy's moved to where the shipped house had them that frame; the
// mother's two rays, at the boy and ahead of her head; and one step of her
// walk along a corridor of Detour polygons. Nothing of the game's own runs.
class HouseFloor {
public:
    static constexpr float kStep = 0.02f;

    // Plays `frames` frames of `house` to learn where the two stand and look each frame.
    HouseFloor(ShippedHouse& house, int frames)
        : dispatcher_(&configuration_),
          world_(&dispatcher_, &broadphase_, &solver_, &configuration_),
          mesh_(*house.find("House/NavMesh").getComponent<engine::NavMeshSurface>()->mesh()) {
        world_.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        world_.setForceUpdateAllAabbs(false);
        engine::SceneObject& mother = house.find("Mother");
        engine::SceneObject& boy = house.find("Player");
        const game::Enemy* enemy = mother.getComponent<game::Enemy>();
        if (!enemy || !enemy->head) ShippedHouse::fail("the house has no mother with a head");
        for (const auto& object : house.scene().objects())
            for (const auto& component : object->components())
                if (const auto* collider = dynamic_cast<const engine::Collider*>(component.get());
                    collider && collider->isActiveAndEnabled())
                    add(*collider, walker(*object, mother, boy));
        for (int i = 0; i < frames; ++i) {
            house.frame();
            poses_.push_back({mother.position(), enemy->head->position(), enemy->head->forward(),
                              boy.position()});
        }
        // To and fro between her and the boy, as a chase goes.
        walkFrom(poses_.front().mother, poses_.front().boy);
    }
    ~HouseFloor() {
        for (auto& object : objects_)
            world_.removeCollisionObject(object.body.get());
    }
    HouseFloor(const HouseFloor&) = delete;
    HouseFloor& operator=(const HouseFloor&) = delete;

    void frame() {
        const Pose& pose = poses_[frame_++ % poses_.size()];
        for (Object& object : objects_)
            if (object.walker != Walker::None)
                moveTo(object, object.walker == Walker::Mother ? pose.mother : pose.boy);
        world_.stepSimulation(kStep, 0, kStep);
        // At the middle of his body, and from above her head along its forward.
        ray(pose.mother, pose.boy + engine::Vec3(0.0f, 0.9f, 0.0f));
        const engine::Vec3 above = pose.head + engine::Vec3(0.0f, 1.0f, 0.0f);
        ray(above, above + pose.headForward);
        walk(kWalkSpeed / 60.0f);
    }

private:
    static constexpr float kWalkSpeed = 2.0f;
    static constexpr int kMaxPolygons = 256;

    enum class Walker { None, Mother, Boy };
    struct Object {
        std::unique_ptr<btCollisionObject> body;
        Walker walker;
        // Where the collider stands from its object's origin.
        engine::Vec3 offset;
    };
    struct Pose {
        engine::Vec3 mother;
        engine::Vec3 head;
        engine::Vec3 headForward;
        engine::Vec3 boy;
    };

    static Walker walker(const engine::SceneObject& object, const engine::SceneObject& mother,
                         const engine::SceneObject& boy) {
        for (const engine::SceneObject* o = &object; o; o = o->parent()) {
            if (o == &mother) return Walker::Mother;
            if (o == &boy) return Walker::Boy;
        }
        return Walker::None;
    }

    void add(const engine::Collider& collider, Walker walker) {
        // Bodies at rest sleep, as the house's do.
        const bool moves = walker != Walker::None;
        const engine::SceneObject& object = collider.object();
        const engine::Vec3 centre = object.position() + object.rotation() * collider.center;
        shapes_.push_back(engine::makeBulletShape(collider.shape()));
        auto body = std::make_unique<btCollisionObject>();
        body->setCollisionShape(shapes_.back().get());
        const engine::Quat r = object.rotation();
        body->setWorldTransform(
            btTransform(btQuaternion(r.x, r.y, r.z, r.w), btVector3(centre.x, centre.y, centre.z)));
        body->setFriction(engine::kBodyFriction);
        const int flags =
            (moves ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT) |
            (collider.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0);
        body->setCollisionFlags(flags);
        if (moves)
            world_.addCollisionObject(body.get());
        else
            world_.addCollisionObject(body.get(), btBroadphaseProxy::StaticFilter,
                                      btBroadphaseProxy::AllFilter ^
                                          btBroadphaseProxy::StaticFilter);
        body->setActivationState(moves ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        objects_.push_back({std::move(body), walker, centre - object.position()});
    }

    static void moveTo(Object& object, const engine::Vec3& at) {
        const engine::Vec3 centre = at + object.offset;
        object.body->getWorldTransform().setOrigin(btVector3(centre.x, centre.y, centre.z));
    }

    // The nearest solid along a ray; rays pass through trigger zones, as the house's do.
    struct SolidRay : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return object->hasContactResponse() && ClosestRayResultCallback::needsCollision(proxy);
        }
    };

    void ray(const engine::Vec3& from, const engine::Vec3& to) {
        const btVector3 a(from.x, from.y, from.z);
        const btVector3 b(to.x, to.y, to.z);
        SolidRay hit(a, b);
        world_.rayTest(a, b, hit);
        benchmark::DoNotOptimize(hit.m_closestHitFraction);
    }

    // A corridor from the polygon nearest `from` to the one nearest `to`.
    void walkFrom(engine::Vec3 from, engine::Vec3 to) {
        const engine::Vec3 reach(2.0f, 4.0f, 2.0f);
        const auto start = mesh_.nearest(from, reach);
        const auto goal = mesh_.nearest(to, reach);
        if (!start || !goal) ShippedHouse::fail("the mother walks off the navigation mesh");
        at_ = start->position;
        target_ = goal->position;
        corridor_.resize(kMaxPolygons);
        int count = 0;
        mesh_.query().findPath(start->polygon, goal->polygon, &at_.x, &target_.x, &mesh_.filter(),
                               corridor_.data(), &count, kMaxPolygons);
        corridor_.resize(static_cast<std::size_t>(count));
        if (corridor_.empty()) ShippedHouse::fail("the mother has no way through the house");
        away_ = from;
    }

    // Towards the corridor's next corner, over the surface; back the other
    // way from its end.
    void walk(float distance) {
        std::array<engine::Vec3, 2> corners;
        int count = 0;
        mesh_.query().findStraightPath(&at_.x, &target_.x, corridor_.data(),
                                       static_cast<int>(corridor_.size()), &corners[0].x, nullptr,
                                       nullptr, &count, 2);
        if (count < 2 || glm::distance(at_, target_) < distance) {
            walkFrom(target_, away_);
            return;
        }
        const float toCorner = glm::distance(at_, corners[1]);
        const engine::Vec3 aim =
            toCorner <= distance ? corners[1] : at_ + (corners[1] - at_) * (distance / toCorner);
        std::array<dtPolyRef, 16> visited;
        int crossed = 0;
        mesh_.query().moveAlongSurface(corridor_.front(), &at_.x, &aim.x, &mesh_.filter(), &at_.x,
                                       visited.data(), &crossed, 16);
        // The corridor from the last polygon crossed on along the old one.
        if (crossed > 0) {
            const auto next = std::find(corridor_.begin(), corridor_.end(),
                                        visited[static_cast<std::size_t>(crossed - 1)]);
            if (next != corridor_.end()) corridor_.erase(corridor_.begin(), next);
        }
        mesh_.query().getPolyHeight(corridor_.front(), &at_.x, &at_.y);
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<Object> objects_;
    std::vector<Pose> poses_;
    std::size_t frame_ = 0;
    const engine::DetourMesh& mesh_;
    std::vector<dtPolyRef> corridor_;
    engine::Vec3 at_{0.0f};
    engine::Vec3 target_{0.0f};
    engine::Vec3 away_{0.0f};
};
