#include "render/Lamps.h"

#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Light.h"

#include <algorithm>

namespace render {

namespace {

constexpr float kEverywhere = 1e6f;

} // namespace

void Lamps::collect(const engine::Scene& scene, const engine::Vec3& eye, std::vector<Lamp>& lamps) {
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
    if (lamps.size() <= kMaxLamps) return;
    std::ranges::sort(lamps, {}, [&](const Lamp& l) { return glm::distance(l.position, eye); });
    lamps.resize(kMaxLamps);
}

} // namespace render
