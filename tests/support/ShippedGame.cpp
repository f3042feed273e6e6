#include "support/ShippedGame.h"

#include "app/AllComponents.h"
#include "engine/content/SceneCatalog.h"

#include <stdexcept>

ShippedGame::ShippedGame(TestWorld& world) : world_(world) {
    app::registerAllComponents();
    engine::Engine& engine = world_.engine();
    engine::Refusal refusal =
        engine::SceneCatalog::install(engine, engine::SceneCatalog::defaultAssetsDir());
    if (!refusal) refusal = engine.scenes().startNow("Boot");
    if (refusal) throw std::runtime_error(refusal.reason());
    world_.frames(1);
}

void ShippedGame::enter(const std::string& scene, int frames) {
    if (!world_.engine().scenes().load(scene)) throw std::runtime_error("no scene " + scene);
    world_.frames(frames);
    if (world_.scene().name() != scene) throw std::runtime_error(scene + " did not start");
}

void ShippedGame::storeReturningPlayer() {
    world_.settings().setInt("play", 1);
}

engine::SceneObject& ShippedGame::find(const std::string& path) const {
    engine::SceneObject* found = world_.scene().find(path);
    if (!found) throw std::runtime_error("no object " + path);
    return *found;
}
