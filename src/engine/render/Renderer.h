#pragma once

#include "engine/math/Math.h"
#include "engine/object/Component.h"

#include <string>

namespace engine {

// What an object is drawn with: the name of its material, over the shape of
// its collider, or a box of `size` around `center` (in its own frame) when it
// has none. A `model` names a shape modelled in the assets instead (a figure,
// a broom), drawn at its object's pose and `scale` in place of all of these.
class Renderer : public Component {
public:
    std::string material;
    std::string model;
    float scale = 1.0f;
    Vec3 size{1.0f};
    Vec3 center{0.0f};
    // Stands from its scene's start to its end, never moving, shown or hidden,
    // so it is drawn from the one batch made when the scene starts.
    bool isStatic = false;

    void describe(Describer& d) override;
};

} // namespace engine
