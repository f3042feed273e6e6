#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"
#include "engine/sequence/Sequence.h"

namespace game {

class DoorSiders;

// The mother's way through a door side: when her head enters this side's
// trigger zone she touches the door from here (unlocking it for good if it
// was locked), and three seconds later touches it again, so a door she
// opened closes behind her. Head entries meanwhile are ignored. Sits on the
// object of a DoorSiders, beside its trigger collider.
class EnemyDoor : public engine::Component {
public:
    static constexpr float kCloseDelay = 3.0f;

    // The mother's touch of a side: a locked door is unlocked first, so it
    // never holds her up twice.
    static void touch(DoorSiders& side);

    void describe(engine::Describer& d) override;

protected:
    void onTriggerEnter(engine::Collider& other) override;

private:
    engine::Sequence closeDoor();

    engine::Ref<engine::SceneObject> currentDoor;
    bool isClosing = false;
    engine::SequenceHandle closing;
};

} // namespace game
