#pragma once

#include "game/punishment/DirtZone.h"

namespace game {

// The trigger zone of a broom or a cloth. While the counting flag is set,
// each dirty foot, floor dust or chair dust that enters it counts one
// contact; each one cleaned away moves the chore bar. Dirt leaving the zone
// closes the flag and ends the cleaning sound and effect.
// (Not the level manager's operation of the same name, which picks the broom.)
class Broom_Cleaner : public DirtZone {
public:
    Broom_Cleaner();

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void removed(const engine::SceneObject& dirt, const DirtKind& kind) override;
};

} // namespace game
