#pragma once

#include "engine/math/Math.h"

namespace engine {

class SceneObject;

// Copies a template object into its own scene while it runs: the object and
// everything under it, with names, tags, layers, local poses, active flags
// and components, each component's fields as a scene file would give them.
// References keep their targets, those into the template too.
class ObjectCopy {
public:
    // The copy, at the top of the scene, at `position` and `rotation`, hidden
    // so that its fields are all in place when it wakes: show it to use it.
    static SceneObject& make(const SceneObject& original, const Vec3& position,
                             const Quat& rotation);

private:
    static void copyUnder(const SceneObject& original, SceneObject& copy);
    static void copyComponents(const SceneObject& original, SceneObject& copy);
};

} // namespace engine
