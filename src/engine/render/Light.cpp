/*
 * Names the lamp's colour, strength, reach and room box for describers, as pointers to the live
 * fields.
 */
#include "engine/render/Light.h"

#include "engine/reflection/Describer.h"

namespace engine {

void Light::describe(Describer& d) {
    d.field("color", color);
    d.field("intensity", intensity);
    d.field("range", range);
    d.field("roomSize", roomSize);
    d.field("roomCenter", roomCenter);
}

} // namespace engine
