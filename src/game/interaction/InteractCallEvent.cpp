#include "game/interaction/InteractCallEvent.h"

#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"

#include <string>

namespace game {

void InteractCallEvent::describe(engine::Describer& d) {
    d.field("interactEvent", interactEvent);
    d.operation("InteractCall", &InteractCallEvent::InteractCall);
}

void InteractCallEvent::InteractCall() {
    // An action may change the list; the touch runs what was bound.
    const std::vector<engine::OperationBinding> actions = interactEvent;
    const std::string owner = "InteractCallEvent " + object().path();
    for (const engine::OperationBinding& action : actions)
        action.call(owner);
}

} // namespace game
