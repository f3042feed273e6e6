/*
 * A tap starts Start_Scene by name, and that one sequence plays the whole cut scene on timed
 * waits. The views swap at once, the turn comes at 1.5 seconds, and the run and the clip start at
 * 2. At 7 seconds the clip stops, an interstitial is requested and the loading panel is shown.
 */
#include "game/frontend/StartScene.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Euler.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Systems.h"
#include "engine/reflection/Describer.h"
#include "game/SceneRefs.h"
#include "services/AdService.h"
#include "services/Tween.h"

namespace game {

namespace {

constexpr float kRunDistance = 50.0f;
constexpr float kRunSeconds = 7.0f;

} // namespace

void StartScene::describe(engine::Describer& d) {
    d.field("boy_joy", boy_joy);
    d.field("Boy", Boy);
    d.field("Camera", Camera);
    d.field("CutScene", CutScene);
    d.field("loading_pannel", loading_pannel);
    d.operation("TaptoStart", &StartScene::TaptoStart);
    d.sequence("Start_Scene", &StartScene::Start_Scene);
}

void StartScene::TaptoStart() {
    startSequence("Start_Scene");
}

engine::Sequence StartScene::Start_Scene() {
    setShown(Camera, false);
    setShown(CutScene, true);
    // Replaces whatever the scene put in Boy; without an Animator here the moves still play, only
    // unanimated.
    Boy = object().getComponent<engine::Animator>();
    if (Boy) Boy->setBool("turn", false);
    co_await wait(1.5f);

    object().setRotation(engine::fromEulerDegrees({0.0f, -90.0f, 0.0f}));
    co_await wait(0.5f);

    // The run takes 7 seconds but the wait below only 5, so the loading panel comes up while he is
    // still moving.
    services::Tween::moveX(object(), object().position().x - kRunDistance, kRunSeconds,
                           services::Ease::InOutSine);
    if (Boy) Boy->setBool("run", true);
    const engine::Ref<engine::AudioSource> joy = object().addComponent<engine::AudioSource>();
    joy->clip = boy_joy;
    joy->play();
    joy->loop = true;
    joy->volume = 1.0f;
    co_await wait(5.0f);

    if (joy) joy->stop();
    engine().services().get<services::AdService>().requestInterstitial();
    setShown(loading_pannel, true);
    stopSequence("Start_Scene");
}

} // namespace game
