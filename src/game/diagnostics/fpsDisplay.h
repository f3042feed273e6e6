#pragma once

#include "engine/object/Component.h"

namespace game {

// Development overlay: the smoothed frame time and rate in the top-left corner.
class fpsDisplay : public engine::Component {
public:
    // Seconds, smoothed over the recent frames.
    float deltaTime = 0.0f;

    void describe(engine::Describer& d) override;

protected:
    void start() override;
    void update() override;
    void onGui() override;
};

} // namespace game
