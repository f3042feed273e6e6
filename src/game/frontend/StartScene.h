#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"
#include "engine/sequence/Sequence.h"

namespace engine {
class Animator;
struct AudioClip;
} // namespace engine

namespace game {

// The boy on the title: a tap hides the title camera, shows the cut scene,
// turns him and sends him running off with his clip looping, then brings up
// the loading panel.
class StartScene : public engine::Component {
public:
    const engine::AudioClip* boy_joy = nullptr;
    engine::Ref<engine::Animator> Boy;
    engine::Ref<engine::SceneObject> Camera;
    engine::Ref<engine::SceneObject> CutScene;
    engine::Ref<engine::SceneObject> loading_pannel;

    void describe(engine::Describer& d) override;

    void TaptoStart();
    engine::Sequence Start_Scene();
};

} // namespace game
