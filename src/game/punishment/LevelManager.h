#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
} // namespace engine

namespace game {

// The punishment level's controller. For now it only publishes itself and
// names the player, which the level's small turners face.
class LevelManager : public engine::Component {
public:
    // The level manager that woke last.
    static engine::Ref<LevelManager> Instance;

    engine::Ref<engine::SceneObject> player;

    void describe(engine::Describer& d) override;

protected:
    void awake() override;
};

} // namespace game
