// Builds the navigation mesh of every scene in the build as the scene's start
// does, into the folder the game reads them from, so that a start loads its
// mesh instead of voxelising the house.

#include "app/AllComponents.h"
#include "engine/Engine.h"
#include "engine/content/SceneCatalog.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/object/SceneManager.h"

#include <filesystem>
#include <fmt/format.h>
#include <string>
#include <system_error>

namespace {

// The meshes of an earlier build would only be refused: they go first.
engine::Refusal emptied(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".bin") std::filesystem::remove(entry.path(), error);
    if (error) return engine::Refusal(fmt::format("{}: {}", folder.string(), error.message()));
    return engine::Refusal::none();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: bake_navmesh ASSETS_DIR OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    const std::filesystem::path out = argv[2];
    app::registerAllComponents();
    if (engine::Refusal refusal = emptied(out)) {
        fmt::print(stderr, "bake_navmesh: {}\n", refusal.reason());
        return 1;
    }
    engine::Engine catalog;
    if (engine::Refusal refusal = engine::SceneCatalog::install(catalog, assets)) {
        fmt::print(stderr, "bake_navmesh: {}\n", refusal.reason());
        return 1;
    }
    for (const std::string& name : catalog.scenes().names()) {
        // A fresh engine for each, as a run that starts in that scene has.
        engine::Engine engine;
        engine::Refusal refusal = engine::SceneCatalog::install(engine, assets);
        if (!refusal) refusal = engine.scenes().startNow(name);
        if (!refusal) refusal = engine::NavMeshCache::writeAll(out);
        if (refusal) {
            fmt::print(stderr, "bake_navmesh: {}: {}\n", name, refusal.reason());
            return 1;
        }
    }
    return 0;
}
