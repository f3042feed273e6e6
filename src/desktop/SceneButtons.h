#pragma once

#include <string_view>

namespace engine {
class Button;
class Scene;
} // namespace engine

namespace desktop {

// The running scene's buttons as the bindings name them: by their objects' names.
class SceneButtons {
public:
    // The first shown, interactable button of these names (space-separated),
    // tried in their order: the one a key's press clicks.
    static engine::Button* clickable(const engine::Scene& scene, std::string_view names);
    // The first shown button of this name, whether it takes a click now or not.
    static engine::Button* shown(const engine::Scene& scene, std::string_view name);
};

} // namespace desktop
