/*
 * Names what an object is drawn with, its material, model and measures, for describers to reach in
 * place.
 */
#include "engine/render/Renderer.h"

#include "engine/reflection/Describer.h"

namespace engine {

void Renderer::describe(Describer& d) {
    d.field("material", material);
    d.field("model", model);
    d.field("scale", scale);
    d.field("size", size);
    d.field("center", center);
    d.field("isStatic", isStatic);
}

} // namespace engine
