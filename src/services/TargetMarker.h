#pragma once

#include "engine/object/Component.h"

namespace services {

// Marks its object as a target of the off-screen indicator: the HUD points
// an arrow at it while the marker is enabled and its object shown.
class TargetMarker : public engine::Component {
protected:
    void onEnable() override;
    void onDisable() override;
    void onGui() override;
};

} // namespace services
