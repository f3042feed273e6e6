/*
 * Runs the house scene from a given drawing on an engine of its own. start sets up what the scene
 * is built from (components, drawing, settings, difficulty, catalogue) and only then loads it;
 * scene and play come after a successful start.
 */
#include "app/houses/HouseScene.h"

#include "app/AllComponents.h"
#include "app/houses/HouseDrawing.h"
#include "engine/content/SceneCatalog.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/settings/Settings.h"
#include "game/difficulty/DifficultyFactors.h"
#include "game/level/FlowKeys.h"

namespace app {

HouseScene::HouseScene(engine::MapSource::Drawing drawing, std::filesystem::path assetsDir,
                       std::uint32_t seed)
    : drawing_(std::move(drawing)), assetsDir_(std::move(assetsDir)),
      engine_(engine::EngineConfig{{}, seed, {}}) {
}

engine::Refusal HouseScene::start() {
    registerAllComponents();
    HouseDrawing::provide(engine_, drawing_);
    // The intro plays once, to a first-time player: the house starts at once.
    engine_.settings().setInt(game::flowkeys::kPlay, 1);
    // Each step runs only if those before it gave no refusal, so the first failure is the one
    // returned.
    engine::Refusal refusal = engine_.services().get<game::DifficultyTable>().loadFrom(assetsDir_);
    if (!refusal) refusal = engine::SceneCatalog::install(engine_, assetsDir_);
    if (!refusal) refusal = engine_.scenes().startNow(kHouse);
    if (refusal) return refusal;
    engine_.frame(kFrame);
    // The frame just run counts, so play goes on from one frame and not from zero.
    time_ = kFrame;
    return engine::Refusal::none();
}

engine::Scene& HouseScene::scene() {
    return *engine_.scenes().active();
}

} // namespace app
