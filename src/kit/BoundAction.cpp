/*
 * Calls an operation by its name on a component, both taken from described fields; an empty target
 * gives a warning and no call.
 */
#include "kit/BoundAction.h"

#include "engine/core/Component.h"
#include "engine/log/Log.h"
#include "engine/scene/Describer.h"
#include "engine/scene/Operations.h"

namespace kit {

void BoundAction::describe(engine::Describer& d) {
    d.field("target", target);
    d.field("operation", operation);
}

void BoundAction::invoke(std::string_view owner) const {
    if (!target) {
        engine::Log::warning("{}: the action {} has no target", owner, operation);
        return;
    }
    engine::Operations::call(*target, operation);
}

} // namespace kit
