/*
 * Walks the scene's objects in their stored order and stops at the first with an active, enabled
 * camera; callers must test for null.
 */
#include "game/hand/MainCamera.h"

#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"

namespace game {

engine::SceneObject* mainCamera(const engine::Scene& scene) {
    for (const auto& object : scene.objects())
        if (const auto* camera = object->getComponent<engine::Camera>();
            camera && camera->isActiveAndEnabled())
            return object.get();
    return nullptr;
}

} // namespace game
