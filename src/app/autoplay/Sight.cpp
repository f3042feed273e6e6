#include "app/autoplay/Sight.h"

#include "engine/object/SceneObject.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "kit/PlayerController.h"

namespace app {

namespace {

constexpr int kPlayerLayer = 9;
constexpr int kViewLayers = engine::kDefaultRaycastLayers & ~(1 << kPlayerLayer);
// Short of the far point, so that what stands there does not hide itself.
constexpr float kShortOf = 0.2f;

} // namespace

bool clearView(const engine::PhysicsWorld& physics, const engine::Vec3& from,
               const engine::Vec3& to) {
    const engine::Vec3 along = to - from;
    const float length = glm::length(along);
    if (length < 1e-3f) return true;
    return !physics.raycast(from, along / length, length - kShortOf, kViewLayers);
}

const engine::SceneObject& eyeOf(const kit::PlayerController& player) {
    return player.camera ? *player.camera : player.object();
}

} // namespace app
