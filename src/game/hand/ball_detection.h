#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

namespace engine {
struct AudioClip;
}

namespace game {

// The ball bucket: every throwable item that falls into its zone sets off
// the celebration and its cheer.
class ball_detection : public engine::Component {
public:
    engine::Ref<engine::SceneObject> particles;
    const engine::AudioClip* oh_yeah = nullptr;

    void describe(engine::Describer& d) override;

protected:
    void onTriggerEnter(engine::Collider& other) override;
};

} // namespace game
