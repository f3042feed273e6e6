#include "services/TargetMarker.h"

#include "engine/Engine.h"
#include "services/OffscreenIndicator.h"

namespace services {

void TargetMarker::onEnable() {
    engine().services().get<OffscreenIndicator>().add(*this);
}

void TargetMarker::onDisable() {
    engine().services().get<OffscreenIndicator>().remove(*this);
}

} // namespace services
