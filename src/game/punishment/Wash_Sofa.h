#pragma once

#include "game/punishment/DirtZone.h"

namespace game {

// A trigger zone that washes car dust. Unlike the other tools it counts
// only while the counting flag is clear, and leaves the flag alone; the
// fifth object it cleans away finishes the work.
class Wash_Sofa : public DirtZone {
public:
    Wash_Sofa();

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void removed(const engine::SceneObject& dirt, const DirtKind& kind) override;
};

} // namespace game
