#pragma once

// The answers of the last rays; physics sources only.

#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <optional>

namespace engine {

class ColliderBody;
class SceneObject;

// What the last few rays hit, by their exact ends, layers and trigger flag.
// A ray cast again gets its answer back while nothing has moved across it,
// no body has come or gone and no object has changed its layer: Bullet would
// find just the same. The player's sight lines stand still for long spells.
class RayMemo {
public:
    struct Ray {
        btVector3 from;
        btVector3 to;
        int layerMask;
        bool hitTriggers;
        const SceneObject* ignoring;
    };
    struct Hit {
        ColliderBody* body;
        btVector3 point;
        btVector3 normal;
        btScalar fraction;
    };
    static constexpr int kRays = 8;

    // The kept answer to `ray` (a hit or none); null when it is not kept.
    const std::optional<Hit>* find(const Ray& ray);
    void keep(const Ray& ray, const std::optional<Hit>& hit);
    // A body moved from or to these bounds: the rays across them may change.
    void forgetCrossing(const btVector3& min, const btVector3& max);
    void clear() { count_ = 0; }

private:
    struct Answer {
        Ray ray;
        std::optional<Hit> hit;
    };
    void forgetIfLayersChanged();

    Answer answers_[kRays];
    int count_ = 0;
    // The answer a full memo gives up next.
    int next_ = 0;
    std::uint32_t layerChanges_ = 0;
};

} // namespace engine
