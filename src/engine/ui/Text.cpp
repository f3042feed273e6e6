/*
 * Exposes a text widget's content and styling by name, for the describer to visit.
 */
#include "engine/ui/Text.h"

#include "engine/reflection/Describer.h"

namespace engine {

void Text::describe(Describer& d) {
    d.field("text", text);
    d.field("color", color);
    d.field("fontSize", fontSize);
    d.field("alignment", alignment);
    d.field("wrap", wrap);
}

} // namespace engine
