/*
 * Turns scene names into built scenes on the probe's own engine. install() has to come first: it
 * sets up the engine's scene list and fills entries_, and build() needs both. buildAll() runs
 * build() over the list and stops at the first refusal.
 */
#include "app/SceneProbe.h"

#include "engine/content/SceneCatalog.h"
#include "engine/content/SceneFile.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace app {

SceneProbe::SceneProbe(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {
}

engine::Refusal SceneProbe::install() {
    if (engine::Refusal refusal = engine::SceneCatalog::install(engine_, assetsDir_))
        return refusal;
    return engine::SceneCatalog::readBuildList(assetsDir_, entries_);
}

std::vector<std::string> SceneProbe::names() {
    return engine_.scenes().names();
}

engine::Refusal SceneProbe::notInBuild(std::string_view name) {
    engine::SceneManager& scenes = engine_.scenes();
    if (scenes.contains(name)) return engine::Refusal::none();
    return engine::Refusal(fmt::format("scene \"{}\" is not in the build ({})", name,
                                       fmt::join(scenes.names(), ", ")));
}

std::unique_ptr<engine::Scene> SceneProbe::build(std::string_view name, engine::Refusal& refusal) {
    engine::SceneManager& scenes = engine_.scenes();
    // Only this refusal gets the prefix here; one from the scene file is passed on unchanged.
    if (engine::Refusal missing = notInBuild(name)) {
        refusal = engine::Refusal("sneakout: " + missing.reason());
        return nullptr;
    }
    auto scene =
        std::make_unique<engine::Scene>(engine_, std::string(name), scenes.buildIndexOf(name));
    // Rests on the check above and on install() having filled both lists from one assets
    // directory: the entry is taken as found.
    const auto entry = std::ranges::find(entries_, name, &engine::SceneCatalog::Entry::name);
    refusal =
        engine::SceneFile::build(engine::SceneCatalog::sceneFile(assetsDir_, entry->file), *scene);
    return refusal ? nullptr : std::move(scene);
}

engine::Refusal SceneProbe::buildAll() {
    engine::Refusal refusal = engine::Refusal::none();
    // Each scene is destroyed as soon as it is built, since the returned pointer is a temporary of
    // the condition.
    for (const std::string& name : engine_.scenes().names())
        if (!build(name, refusal)) return refusal;
    return engine::Refusal::none();
}

} // namespace app
