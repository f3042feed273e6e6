#pragma once

#include "engine/Engine.h"
#include "engine/content/SceneCatalog.h"
#include "engine/refusal/Refusal.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}

namespace app {

// Builds the build's scene files into scenes that never start, on an engine
// of its own with a store in memory: a run can refuse a bad file before
// anything runs, and the lister can read one, without touching the player's
// settings.
class SceneProbe {
public:
    explicit SceneProbe(std::filesystem::path assetsDir);

    // None once the build's catalog is read, else its refusal.
    engine::Refusal install();
    // The scenes the build lists, in build order.
    std::vector<std::string> names();
    // None when the build lists `name`, else "scene "NAME" is not in the
    // build (...)" with the names it lists.
    engine::Refusal notInBuild(std::string_view name);
    // The named scene of the build, built but not started; null with
    // `refusal` set when the name is not in the build or its file is refused.
    std::unique_ptr<engine::Scene> build(std::string_view name, engine::Refusal& refusal);
    // None when every scene of the build reads, else the first refusal in build order.
    engine::Refusal buildAll();
    // The engine the scenes are built on, for what they draw from.
    engine::Engine& engine() { return engine_; }

private:
    std::filesystem::path assetsDir_;
    engine::Engine engine_;
    std::vector<engine::SceneCatalog::Entry> entries_;
};

} // namespace app
