#pragma once

#include "engine/object/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

// On the player: reports the zones he walks into. The house's exit zone,
// tagged "lvlComplete", completes the level; in the punishment level each
// "lapcounter" checkpoint counts one lap step once, and "lap_true" shows the
// lap marker.
class PlayerDetection : public engine::Component {
protected:
    void onTriggerEnter(engine::Collider& other) override;

private:
    static void warnMissing(const engine::SceneObject& zone, const char* what);
};

} // namespace game
