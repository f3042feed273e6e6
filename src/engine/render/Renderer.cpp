#include "engine/render/Renderer.h"

#include "engine/reflection/Describer.h"

namespace engine {

void Renderer::describe(Describer& d) {
    d.field("material", material);
}

} // namespace engine
