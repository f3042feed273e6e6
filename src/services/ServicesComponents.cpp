/*
 * Ties each component type to the name it is looked up by; a new services component needs its own
 * line here.
 */
#include "services/ServicesComponents.h"

#include "engine/object/SceneObject.h"
#include "engine/reflection/ComponentRegistry.h"
#include "services/TargetMarker.h"
#include "services/VirtualButton.h"

namespace services {

void registerServicesComponents(engine::ComponentRegistry& registry) {
    registry.add<TargetMarker>("TargetMarker");
    registry.add<VirtualButton>("VirtualButton");
}

} // namespace services
