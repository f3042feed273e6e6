#include "game/hand/MainCamera.h"

#include "engine/memory/Ref.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"

#include <cstdint>

namespace game {

namespace {

engine::SceneObject* firstCamera(const engine::Scene& scene) {
    for (const auto& object : scene.objects())
        if (const auto* camera = object->getComponent<engine::Camera>();
            camera && camera->isActiveAndEnabled())
            return object.get();
    return nullptr;
}

// The last answer, while no camera has come or gone since: every throw asks,
// and a house has hundreds of objects to look through.
struct Kept {
    const engine::Scene* scene = nullptr;
    std::uint64_t changes = 0;
    engine::Ref<engine::SceneObject> eye;
};

} // namespace

engine::SceneObject* mainCamera(const engine::Scene& scene) {
    // Cameras come and go without a word until their scene has started.
    if (!scene.started()) return firstCamera(scene);
    static Kept kept;
    const bool holds =
        kept.scene == &scene && kept.changes == engine::Camera::changes() && kept.eye;
    if (!holds) kept = {&scene, engine::Camera::changes(), engine::Ref(firstCamera(scene))};
    return kept.eye.get();
}

} // namespace game
