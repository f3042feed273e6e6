#pragma once

#include "engine/object/Component.h"

namespace engine {

// The eye a view is drawn from: its object's world pose, looking along its forward.
class Camera : public Component {
public:
    // Vertical, in degrees.
    float fieldOfView = 70.0f;
    float nearClip = 0.05f;
    float farClip = 60.0f;

    void describe(Describer& d) override;
};

} // namespace engine
