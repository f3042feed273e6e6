/*
 * Holds up to kRays answers, of which the first count_ slots are live. A lookup first drops
 * everything if a layer has changed; storing into a full memo overwrites the slots in turn, and a
 * moved body's bounds remove the rays that cross them.
 */
#include "engine/physics/RayMemo.h"

#include "engine/object/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Far beyond the centimetres by which Bullet's bounds and ray test may
// differ: a ray this close to a moved body is asked again.
constexpr btScalar kReach = 0.1f;

bool same(const RayMemo::Ray& a, const RayMemo::Ray& b) {
    return a.layerMask == b.layerMask && a.hitTriggers == b.hitTriggers &&
           a.ignoring == b.ignoring && a.from == b.from && a.to == b.to;
}

// Clips the ray's span from 0 to 1 against the widened box, axis by axis, until nothing is left.
// From x 0 to 10 with bounds 4 to 6, the margin gives 3.9 to 6.1 and leaves 0.39 to 0.61.
bool crosses(const RayMemo::Ray& ray, const btVector3& min, const btVector3& max) {
    btScalar enter = 0.0f;
    btScalar leave = 1.0f;
    for (int i = 0; i < 3; ++i) {
        const btScalar low = min[i] - kReach;
        const btScalar high = max[i] + kReach;
        const btScalar start = ray.from[i];
        const btScalar span = ray.to[i] - start;
        if (std::abs(span) < 1e-9f) {
            // Hardly any extent along this axis: dividing by it would be unstable, so the start
            // alone decides.
            if (start < low || start > high) return false;
            continue;
        }
        btScalar near = (low - start) / span;
        btScalar far = (high - start) / span;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

} // namespace

const std::optional<RayMemo::Hit>* RayMemo::find(const Ray& ray) {
    forgetIfLayersChanged();
    for (int i = 0; i < count_; ++i)
        if (same(answers_[i].ray, ray)) return &answers_[i].hit;
    return nullptr;
}

void RayMemo::keep(const Ray& ray, const std::optional<Hit>& hit) {
    if (count_ < kRays) {
        answers_[count_++] = {ray, hit};
        return;
    }
    answers_[next_] = {ray, hit};
    next_ = (next_ + 1) % kRays;
}

void RayMemo::forgetCrossing(const btVector3& min, const btVector3& max) {
    // The index advances only past a kept answer, so that one moved into a freed slot is tested
    // too.
    for (int i = 0; i < count_;) {
        if (!crosses(answers_[i].ray, min, max)) {
            ++i;
            continue;
        }
        // The last kept answer takes the forgotten one's place.
        answers_[i] = answers_[--count_];
    }
}

void RayMemo::forgetIfLayersChanged() {
    if (layerChanges_ == SceneObject::layerChanges()) return;
    layerChanges_ = SceneObject::layerChanges();
    clear();
}

} // namespace engine
