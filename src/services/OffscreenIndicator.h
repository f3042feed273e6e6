#pragma once

#include "engine/memory/Ref.h"

#include <vector>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

namespace services {

// The off-screen indicator package: knows the markers that are enabled on
// shown objects, and lists their objects as the arrows the HUD draws. A
// marker (a TargetMarker) adds itself as it is enabled and goes as it is not.
class OffscreenIndicator {
public:
    void add(engine::Component& marker);
    void remove(const engine::Component& marker);
    // In the order the markers were enabled.
    std::vector<engine::SceneObject*> targets() const;

private:
    std::vector<engine::Ref<engine::Component>> markers_;
};

} // namespace services
