#include "render/Lamps.h"

#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Light.h"

namespace render {

namespace {

constexpr float kEverywhere = 1e6f;

} // namespace

void Lamps::collect(const engine::Scene& scene, std::vector<Lamp>& lamps) {
    lamps.clear();
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy() || object->destroyPending()) continue;
        const auto* light = object->getComponent<engine::Light>();
        if (!light || !light->enabled() || light->intensity <= 0.0f || light->range <= 0.0f)
            continue;
        Lamp lamp{object->position(), engine::Vec3(light->color) * light->intensity, light->range,
                  engine::Vec3(-kEverywhere), engine::Vec3(kEverywhere)};
        if (light->roomSize != engine::Vec3(0.0f)) {
            // Rooms stand upright: only the lamp's turn about y moves its box.
            const engine::Vec3 center = object->position() + object->rotation() * light->roomCenter;
            const engine::Vec3 half = glm::abs(object->rotation() * light->roomSize) * 0.5f;
            lamp.roomMin = center - half;
            lamp.roomMax = center + half;
        }
        lamps.push_back(lamp);
    }
}

engine::Vec3 Lamps::lightAt(const std::vector<Lamp>& lamps, const engine::Vec3& position,
                            const engine::Vec3& normal) {
    // A wall's face lies on its room's bounds: a step off it says which room it faces.
    const engine::Vec3 inRoom = position + normal * 0.05f;
    engine::Vec3 light(0.0f);
    for (const Lamp& lamp : lamps) {
        // A lamp lights its own room alone: nothing shines through a wall.
        if (glm::any(glm::lessThan(inRoom, lamp.roomMin)) ||
            glm::any(glm::greaterThan(inRoom, lamp.roomMax)))
            continue;
        const engine::Vec3 toLamp = lamp.position - position;
        const float distance = glm::length(toLamp);
        if (distance >= lamp.range) continue;
        const float near = 1.0f - distance / lamp.range;
        const float facing =
            distance > 0.0f ? glm::dot(normal, toLamp / distance) * 0.5f + 0.5f : 1.0f;
        light += lamp.color * (facing * near * near);
    }
    return light;
}

} // namespace render
