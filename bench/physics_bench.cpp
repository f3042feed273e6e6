/*
 * Times level rays through the boxes of the house plan, once through the engine's physics and once
 * in a Bullet collision world filled by hand. Both sides take the same boxes and rays and count
 * one item per ray, so the ratio in main shows what the engine costs over a direct ray test.
 * Worlds and rays are made before the timed loops.
 */
#include "engine/Engine.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/HousePlan.h"
#include "support/RatioReporter.h"
#include "support/StartScene.h"

#include <btBulletCollisionCommon.h>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr float kRayLength = 20.0f;

struct Ray {
    engine::Vec3 origin;
    engine::Vec3 direction;
};

// Level rays from head height in random directions across the whole house.
std::vector<Ray> rays() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0.5f, 19.5f), z(0.5f, 9.5f), turn(0.0f, 6.2831853f);
    std::vector<Ray> result;
    for (int i = 0; i < 256; ++i) {
        const float angle = turn(random);
        // Sine and cosine of one angle make a direction of length 1, so multiplying it by
        // kRayLength gives a ray of just that length: angle 0 from z = 2 ends at z = 22.
        result.push_back({{x(random), 1.5f, z(random)}, {std::sin(angle), 0.0f, std::cos(angle)}});
    }
    return result;
}

// The same boxes in a plain Bullet collision world.
class BareWorld {
public:
    BareWorld()
        : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &configuration_) {
        for (const PlanBox& box : housePlan()) {
            shapes_.push_back(std::make_unique<btBoxShape>(
                btVector3(box.size.x / 2, box.size.y / 2, box.size.z / 2)));
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shapes_.back().get());
            // Set before the object is added, because the world works out the object's bounds from
            // its transform at that moment.
            object->getWorldTransform().setOrigin(
                btVector3(box.centre.x, box.centre.y, box.centre.z));
            world_.addCollisionObject(object.get());
            objects_.push_back(std::move(object));
        }
        world_.updateAabbs();
    }
    // The objects are declared after the world and so destroyed before it, while Bullet's world
    // still visits those left in it as it goes; they are taken out first.
    ~BareWorld() {
        for (auto& object : objects_)
            world_.removeCollisionObject(object.get());
    }
    btCollisionWorld& world() { return world_; }

private:
    // The order matters: the world keeps pointers to the three members before it, which must be
    // built first and outlive it.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_;
    std::vector<std::unique_ptr<btBoxShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
};

void bareRayTest(benchmark::State& state) {
    BareWorld bare;
    const std::vector<Ray> all = rays();
    for (auto _ : state) {
        for (const Ray& ray : all) {
            const btVector3 from(ray.origin.x, ray.origin.y, ray.origin.z);
            const engine::Vec3 end = ray.origin + ray.direction * kRayLength;
            const btVector3 to(end.x, end.y, end.z);
            // A new callback for each ray, since it keeps the nearest hit so far. The fraction
            // starts at 1 and a miss leaves it there; a hit 5 along a ray of 20 gives 0.25.
            btCollisionWorld::ClosestRayResultCallback callback(from, to);
            bare.world().rayTest(from, to, callback);
            benchmark::DoNotOptimize(callback.m_closestHitFraction);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(all.size()));
}

void raycast(benchmark::State& state) {
    engine::Engine engine;
    engine.scenes().add("House", [](engine::Scene& scene) {
        for (const PlanBox& box : housePlan()) {
            engine::SceneObject& object = scene.createObject("Box");
            object.setPosition(box.centre);
            object.addComponent<engine::BoxCollider>().size = box.size;
        }
        return engine::Refusal::none();
    });
    startScene(engine, "House");
    const std::vector<Ray> all = rays();
    for (auto _ : state) {
        for (const Ray& ray : all) {
            auto hit = engine.physics().raycast(ray.origin, ray.direction, kRayLength);
            benchmark::DoNotOptimize(hit);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(all.size()));
}

} // namespace

BENCHMARK(bareRayTest);
BENCHMARK(raycast);

int main(int argc, char** argv) {
    // If the bare rays take 100 microseconds a pass, the engine's may take 120.
    return runWithRatios(argc, argv, {{"raycast", "bareRayTest", 1.2}});
}
