/*
 * Gives the engine its own short names for GLM's vector and quaternion types.
 */
#pragma once

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Color = glm::vec4;

// The constructor takes w first, so this is no rotation.
inline const Quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

} // namespace engine
