/*
 * Looks up the renderer on its own object once, at start, and swaps the material there; an object
 * without a renderer is left as it is.
 */
#include "game/interaction/AlwaysOutline.h"

#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"
#include "engine/render/Renderer.h"

namespace game {

void AlwaysOutline::describe(engine::Describer& d) {
    d.field("outlineMaterial", outlineMaterial);
    d.field("objRenderer", objRenderer);
}

void AlwaysOutline::start() {
    objRenderer = object().getComponent<engine::Renderer>();
    if (objRenderer) objRenderer->material = outlineMaterial;
}

} // namespace game
