/*
 * LoadGamePlay starts LoadMenuSelection as a sequence on this component, which lets half a second
 * pass before it asks the scene manager for "MainMenuSelection".
 */
#include "game/frontend/SliderScene.h"

#include "engine/object/SceneManager.h"
#include "engine/object/Systems.h"
#include "engine/reflection/Describer.h"

namespace game {

void SliderScene::describe(engine::Describer& d) {
    d.operation("LoadGamePlay", &SliderScene::LoadGamePlay);
    d.sequence("LoadMenuSelection", &SliderScene::LoadMenuSelection);
}

void SliderScene::LoadGamePlay() {
    startSequence(LoadMenuSelection(), "LoadMenuSelection");
}

engine::Sequence SliderScene::LoadMenuSelection() {
    co_await wait(0.5f);
    engine().scenes().load("MainMenuSelection");
}

} // namespace game
