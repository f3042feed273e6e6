#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

// On the player: the packaging button is there while he stands at the
// packing stand, the zone tagged "PStand".
class TriggerManager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> PStandbutton;

    void describe(engine::Describer& d) override;

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void showButton(const engine::Collider& other, bool shown);
};

} // namespace game
