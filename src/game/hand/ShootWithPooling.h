#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"
#include "engine/sequence/Sequence.h"

namespace engine {
class AudioSource;
}

namespace game {

class ObjectPooler;

// The ball gun: each shot takes a ball from the pool at the muzzle, kicks it
// along the muzzle's forward and gives it back to the pool five seconds
// later, wherever it is.
class ShootWithPooling : public engine::Component {
public:
    // The gun that woke last.
    static engine::Ref<ShootWithPooling> shooting;

    engine::Ref<ObjectPooler> pooler;
    engine::Ref<engine::SceneObject> spawnPoint;
    float forceAmount = 10.0f;
    engine::Ref<engine::AudioSource> shoot;
    engine::Ref<engine::AudioSource> ballon_pop;
    engine::Ref<engine::AudioSource> bottle_pop;

    void describe(engine::Describer& d) override;

    void Shoot();

protected:
    void awake() override;

private:
    engine::Sequence returnLater(engine::Ref<engine::SceneObject> ball);
};

} // namespace game
