/*
 * Exposes by name the five placement values from which UiLayout::rectOf computes a widget's
 * rectangle.
 */
#include "engine/ui/RectTransform.h"

#include "engine/reflection/Describer.h"

namespace engine {

void RectTransform::describe(Describer& d) {
    d.field("anchorMin", anchorMin);
    d.field("anchorMax", anchorMax);
    d.field("pivot", pivot);
    d.field("offset", offset);
    d.field("size", size);
}

} // namespace engine
