#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

#include <string>

namespace engine {

// What an object is drawn with: the name of its material, over the shape of
// its collider, or a box of `size` when it has none.
class Renderer : public Component {
public:
    std::string material;
    Vec3 size{1.0f};
    // Never moves once its scene is loaded, so it is drawn from one batch.
    bool isStatic = false;

    void describe(Describer& d) override;
};

} // namespace engine
