/*
 * A box collider given by full side lengths, one unit each by default.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vec3 size{1.0f};

    void describe(Describer& d) override;
    ColliderShape shape() const override;
};

} // namespace engine
