/*
 * Exposes no fields, so the knob's position stays live state only.
 */
#include "engine/ui/Joystick.h"

#include "engine/reflection/Describer.h"

namespace engine {

void Joystick::describe(Describer&) {
}

} // namespace engine
