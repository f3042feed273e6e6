/*
 * Exposes the reference resolution that UiLayout::scaleOf divides the frame by.
 */
#include "engine/ui/Canvas.h"

#include "engine/reflection/Describer.h"

namespace engine {

void Canvas::describe(Describer& d) {
    d.field("referenceResolution", referenceResolution);
}

} // namespace engine
