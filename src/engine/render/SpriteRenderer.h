#pragma once

#include "engine/math/Math.h"
#include "engine/object/Component.h"

#include <string>

namespace engine {

// A flat picture standing in the world, tinted by its colour.
class SpriteRenderer : public Component {
public:
    std::string sprite;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};

    void describe(Describer& d) override;
};

} // namespace engine
