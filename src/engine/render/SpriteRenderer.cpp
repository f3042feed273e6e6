/*
 * Names the picture and its tint for describers to reach in place.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/reflection/Describer.h"

namespace engine {

void SpriteRenderer::describe(Describer& d) {
    d.field("sprite", sprite);
    d.field("color", color);
}

} // namespace engine
