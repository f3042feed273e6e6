#pragma once

#include "engine/core/Component.h"

namespace game {

// On the player: reports the zones he walks into. The house's exit zone,
// tagged "lvlComplete", completes the level.
class PlayerDetection : public engine::Component {
protected:
    void onTriggerEnter(engine::Collider& other) override;
};

} // namespace game
