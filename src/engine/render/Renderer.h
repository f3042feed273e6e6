#pragma once

#include "engine/object/Component.h"

#include <string>

namespace engine {

// What an object is drawn with: the name of its material.
class Renderer : public Component {
public:
    std::string material;

    void describe(Describer& d) override;
};

} // namespace engine
