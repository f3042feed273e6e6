/*
 * Starts a walk by handing this describer to the object's own `describe`.
 */
#include "engine/scene/Describer.h"

namespace engine {

void Describer::describe(Describable& described) {
    described.describe(*this);
}

} // namespace engine
