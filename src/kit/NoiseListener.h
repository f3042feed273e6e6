#pragma once

#include "engine/object/Component.h"

namespace kit {

// Told by the CollisionSound on its own object of every hit loud enough to
// be heard, right after the hit's sound started.
class NoiseListener : public engine::Component {
public:
    virtual void noiseMade() = 0;
};

} // namespace kit
