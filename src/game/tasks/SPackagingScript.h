#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"
#include "engine/sequence/Sequence.h"

namespace engine {
class SceneObject;
}

namespace game {

// On the packaging animation's object: the end of the animation gives the
// player his controls back, shows the package ready, takes the packing stand
// away and makes the seller the next one to go to.
class SPackagingScript : public engine::Component {
public:
    static constexpr float kMessageSeconds = 5.0f;

    engine::Ref<engine::SceneObject> message;

    void describe(engine::Describer& d) override;

    void StopAnimation();
    void PlantChildOn();

private:
    void stopOwnAnimation();
    engine::Sequence HideMessage();
};

} // namespace game
