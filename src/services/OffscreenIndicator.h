#pragma once

#include "engine/memory/Ref.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace services {

class TargetMarker;

// The off-screen indicator package: knows the markers that are enabled on
// shown objects, and lists their objects as the arrows the HUD draws.
class OffscreenIndicator {
public:
    void add(TargetMarker& marker);
    void remove(const TargetMarker& marker);
    // In the order the markers were enabled.
    std::vector<engine::SceneObject*> targets() const;

private:
    std::vector<engine::Ref<TargetMarker>> markers_;
};

} // namespace services
