/*
 * A sphere whose radius can be edited; shape() reads it at each call.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    void describe(Describer& d) override;
    ColliderShape shape() const override;
};

} // namespace engine
