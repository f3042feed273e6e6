#include "game/interaction/InteractCallEvent.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Describer.h"

namespace game {

void InteractCallEvent::describe(engine::Describer& d) {
    d.field("interactEvent", interactEvent);
    d.operation("InteractCall", &InteractCallEvent::InteractCall);
}

void InteractCallEvent::InteractCall() {
    // An action may change the list; the touch runs what was bound.
    const std::vector<kit::BoundAction> actions = interactEvent;
    for (const kit::BoundAction& action : actions)
        action.invoke(object().path());
}

} // namespace game
