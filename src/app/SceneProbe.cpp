#include "app/SceneProbe.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"

#include <fmt/format.h>

namespace app {

SceneProbe::SceneProbe(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {
}

std::string SceneProbe::install() {
    return engine::SceneCatalog::install(engine_, assetsDir_).reason();
}

std::string SceneProbe::notInBuild(std::string_view name) {
    engine::SceneManager& scenes = engine_.scenes();
    if (scenes.contains(name)) return {};
    return fmt::format("scene \"{}\" is not in the build ({})", name,
                       fmt::join(scenes.names(), ", "));
}

std::unique_ptr<engine::Scene> SceneProbe::build(std::string_view name, std::string& reason) {
    engine::SceneManager& scenes = engine_.scenes();
    if (std::string missing = notInBuild(name); !missing.empty()) {
        reason = "sneakout: " + missing;
        return nullptr;
    }
    auto scene =
        std::make_unique<engine::Scene>(engine_, std::string(name), scenes.buildIndexOf(name));
    reason = engine::SceneFile::build(engine::SceneCatalog::sceneFile(assetsDir_, name), *scene)
                 .reason();
    return reason.empty() ? std::move(scene) : nullptr;
}

std::string SceneProbe::buildAll() {
    std::string reason;
    for (const std::string& name : engine_.scenes().names())
        if (!build(name, reason)) return reason;
    return {};
}

} // namespace app
