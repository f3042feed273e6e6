#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis; `height` runs from cap to cap.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1; // 0 x, 1 y, 2 z

    void describe(Describer& d) override;
    ColliderShape shape() const override;
};

} // namespace engine
