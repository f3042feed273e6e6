#pragma once

#include "engine/math/Math.h"

class TestWorld;

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

// A trigger box of `size` standing on the floor at `at`.
engine::SceneObject& triggerZone(engine::Scene& scene, const char* name, const char* tag,
                                 engine::Vec3 at, engine::Vec3 size = engine::Vec3(2.0f));
// Someone who walks into zones: a body-sized capsule tagged `tag`.
engine::SceneObject& walker(engine::Scene& scene, const char* name, const char* tag,
                            engine::Vec3 at, bool isTrigger = false);
// Moves `body` to `at` and runs the frames in which the physics finds it there.
void walkTo(TestWorld& world, engine::SceneObject& body, engine::Vec3 at);
