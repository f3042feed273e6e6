#pragma once

#include "engine/object/Component.h"

namespace engine {
struct AudioClip;
}

namespace kit {

// Knocks when its object hits something harder than `minimumSpeed`, and
// tells the object's NoiseListener components, so that the noise can carry.
class CollisionSound : public engine::Component {
public:
    const engine::AudioClip* collisionSound = nullptr;
    float volume = 1.0f;
    // Units per second of relative speed; a hit at exactly this is silent.
    float minimumSpeed = 2.0f;

    void describe(engine::Describer& d) override;

protected:
    void onCollisionEnter(const engine::Collision& collision) override;
};

} // namespace kit
