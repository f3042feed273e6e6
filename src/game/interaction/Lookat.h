#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class SceneObject;
} // namespace engine

namespace game {

// Keeps its object facing the punishment level's player, world up as up.
class Lookat : public engine::Component {
public:
    void describe(engine::Describer& d) override;

protected:
    void start() override;
    void update() override;

private:
    // The player's object; none without a published level manager.
    engine::Ref<engine::SceneObject> target;
};

} // namespace game
