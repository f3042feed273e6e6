/*
 * Gathers the boxes a navigation mesh is built from, in world space and in scene order: enabled,
 * solid box colliders on active objects of the wanted layers. Objects that move by physics or as
 * agents are left out, as the mesh would keep a hole where they once stood.
 */
#include "engine/navigation/NavMeshGeometry.h"

#include "engine/navigation/NavAgent.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <limits>

namespace engine {

namespace {

bool staysPut(const SceneObject& object, int layerMask) {
    return object.activeInHierarchy() && (layerMask & (1 << object.layer())) != 0 &&
           !object.getComponent<Rigidbody>() && !object.getComponent<NavAgent>();
}

} // namespace

NavMeshGeometry NavMeshGeometry::collect(const Scene& scene, int layerMask) {
    NavMeshGeometry geometry;
    for (const auto& object : scene.objects()) {
        if (!staysPut(*object, layerMask)) continue;
        const Vec3 position = object->position();
        const Quat rotation = object->rotation();
        for (const auto& component : object->components()) {
            const auto* box = dynamic_cast<const BoxCollider*>(component.get());
            if (!box || !box->enabled() || box->isTrigger) continue;
            // A single negative size would turn the box inside out and point its top face down, so
            // signs are dropped.
            geometry.boxes.push_back(
                {position + rotation * box->center, rotation, glm::abs(box->size) * 0.5f});
        }
    }
    return geometry;
}

Vec3 NavMeshGeometry::Box::reach() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Adds up what each turned axis contributes: half sizes of 1 and 1, turned 45 degrees about y,
    // reach about 1.41 along x and z.
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y +
           glm::abs(axes[2]) * halfSize.z;
}

void NavMeshGeometry::bounds(Vec3& min, Vec3& max) const {
    min = Vec3(std::numeric_limits<float>::max());
    max = Vec3(std::numeric_limits<float>::lowest());
    for (const Box& box : boxes) {
        min = glm::min(min, box.centre - box.reach());
        max = glm::max(max, box.centre + box.reach());
    }
}

} // namespace engine
