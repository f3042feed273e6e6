#include "engine/scene/Describer.h"

#include "engine/core/Component.h"

namespace engine {

void Describer::describe(Component& component) {
    component.describe(*this);
}

} // namespace engine
