#pragma once

#include "engine/math/Math.h"
#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

#include <vector>

namespace engine {
struct AudioClip;
}

namespace kit {

class PlayerController;

// The steps of the player controller on its object: one of `steps` at his
// feet for every `stride` metres they carry him, softer while he crouches.
// Standing, hiding, or put somewhere by the game, he makes no step.
class Footsteps : public engine::Component {
public:
    std::vector<const engine::AudioClip*> steps;
    // Metres walked from one step to the next.
    float stride = 0.75f;
    float volume = 0.6f;
    float crouchedVolume = 0.15f;

    void describe(engine::Describer& d) override;

protected:
    void start() override;
    // After the controller's update, which moves him.
    void lateUpdate() override;

private:
    void step();

    engine::Ref<PlayerController> player_;
    engine::Vec3 lastPosition_{0.0f};
    // Metres since the last step; the first falls half a stride after he sets off.
    float walked_ = 0.0f;
};

} // namespace kit
