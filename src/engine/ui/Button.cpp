#include "engine/ui/Button.h"

#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"

#include <string>

namespace engine {

void Button::describe(Describer& d) {
    d.field("onClick", onClick);
    d.field("interactable", interactable);
    d.operation("Click", &Button::click);
}

void Button::click() {
    if (!interactable || !isActiveAndEnabled()) return;
    // A bound operation may change this list; the click runs what was bound.
    const std::vector<Binding> bindings = onClick;
    const std::string owner = "Button " + object().path();
    for (const Binding& binding : bindings)
        binding.call(owner);
}

} // namespace engine
