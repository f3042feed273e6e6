#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"
#include "engine/sequence/Sequence.h"

namespace engine {
class Rigidbody;
}

namespace game {

// On each ball of the gun: a balloon it hits pops and is gone, a bottle it
// hits is knocked up and left loose for three seconds, then fixed where it
// lies. The loosening ends with the ball: back in the pool sooner, it leaves
// the bottle loose.
class Bullet : public engine::Component {
protected:
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    void knockUp(engine::SceneObject& bottle);
    engine::Sequence fixLater(engine::Ref<engine::Rigidbody> loose);
};

} // namespace game
