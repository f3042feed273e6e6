#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

class ColliderBody;
class SceneObject;

// What the rays inside one box could meet, looked up once for all of them:
// the bodies a ray of its layers and kind would try whose broadphase bounds
// reach into the box. A ray cast through the region tries the same bodies in
// the same order as a ray cast alone, without searching the broadphase for
// each; a ray that leaves the box, or one cast after a body came, went or the
// world stepped, is cast alone.
class RayRegion {
public:
    // Nothing such a ray could stop at lies near the box: every ray in it meets nothing.
    bool empty() const { return bodies_.empty(); }

private:
    friend class BulletWorld;

    struct Body {
        ColliderBody* body;
        // Its bounds in the broadphase.
        Vec3 low;
        Vec3 high;
    };

    Vec3 min_{0.0f};
    Vec3 max_{0.0f};
    int layerMask_ = 0;
    bool hitTriggers_ = false;
    const SceneObject* ignoring_ = nullptr;
    std::vector<Body> bodies_;
    // The world's and the layers' changes when the bodies were looked up.
    std::uint64_t worldChanges_ = 0;
    std::uint32_t layerChanges_ = 0;
};

} // namespace engine
