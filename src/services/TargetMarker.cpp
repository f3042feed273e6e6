/*
 * Registers the component with the indicator service while it is enabled and, on each GUI pass,
 * hands the GUI its object's current position as a target.
 */
#include "services/TargetMarker.h"

#include "engine/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Gui.h"
#include "services/OffscreenIndicator.h"

namespace services {

void TargetMarker::onEnable() {
    engine().services().get<OffscreenIndicator>().add(*this);
}

void TargetMarker::onDisable() {
    engine().services().get<OffscreenIndicator>().remove(*this);
}

void TargetMarker::onGui() {
    engine().gui().target(object().position());
}

} // namespace services
