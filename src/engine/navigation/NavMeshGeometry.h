#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace engine {

class Scene;

// The boxes a navigation mesh is built from: floors, walls and furniture.
struct NavMeshGeometry {
    struct Box {
        Vec3 centre;
        Quat rotation;
        Vec3 halfSize;
        // Half the size of the axis-aligned box around it.
        Vec3 reach() const;
    };
    std::vector<Box> boxes;

    // Every solid box collider of `scene` on a layer of `layerMask` whose
    // object stays put: active, and carrying neither a rigid body nor a
    // navigation agent.
    static NavMeshGeometry collect(const Scene& scene, int layerMask);
    void bounds(Vec3& min, Vec3& max) const;
};

} // namespace engine
