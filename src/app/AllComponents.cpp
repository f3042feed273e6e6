#include "app/AllComponents.h"

#include "engine/EngineComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"

namespace app {

void registerAllComponents() {
    auto& registry = engine::ComponentRegistry::instance();
    engine::registerEngineComponents(registry);
    game::registerGameComponents(registry);
}

} // namespace app
