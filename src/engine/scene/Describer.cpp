#include "engine/scene/Describer.h"

#include "engine/core/Component.h"

namespace engine {

void Describer::describe(Component& component) {
    Component* outer = std::exchange(current_, &component);
    component.describe(*this);
    current_ = outer;
}

} // namespace engine
