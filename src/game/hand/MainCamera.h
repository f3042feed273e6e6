#pragma once

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace game {

// The object of the scene's first active camera: the eye the boy looks
// through. None in a scene without one.
engine::SceneObject* mainCamera(const engine::Scene& scene);

} // namespace game
