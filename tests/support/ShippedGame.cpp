/*
 * Boots the game from its assets inside a borrowed world, which must outlive this object. The
 * constructor does the loading that the other methods build on. A refusal, an unknown scene or a
 * missing object ends in a std::runtime_error.
 */
#include "support/ShippedGame.h"

#include "app/AllComponents.h"
#include "engine/content/SceneCatalog.h"
#include "game/difficulty/DifficultyFactors.h"
#include "game/level/HouseInForce.h"

#include <stdexcept>
#include <vector>

ShippedGame::ShippedGame(TestWorld& world) : world_(world) {
    app::registerAllComponents();
    engine::Engine& engine = world_.engine();
    const std::filesystem::path assets = engine::SceneCatalog::defaultAssetsDir();
    std::vector<engine::SceneCatalog::Entry> build;
    // Each later step runs only while nothing has refused, so the reason thrown below is that of
    // the first failure.
    engine::Refusal refusal = engine.services().get<game::DifficultyTable>().loadFrom(assets);
    if (!refusal) refusal = engine::SceneCatalog::install(engine, assets);
    if (!refusal) game::installHouses(engine, assets);
    if (!refusal) refusal = engine::SceneCatalog::readBuildList(assets, build);
    // The world's own "Test" scene comes before the build's.
    if (!refusal) refusal = engine.scenes().startNow(build.front().name);
    if (refusal) throw std::runtime_error(refusal.reason());
    world_.frames(1);
}

void ShippedGame::enter(const std::string& scene, int frames) {
    if (!world_.engine().scenes().load(scene)) throw std::runtime_error("no scene " + scene);
    world_.frames(frames);
    // Checked after the frames, so a scene that has already handed over to another one throws too.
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
