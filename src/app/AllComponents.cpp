/*
 * Fills the one shared component registry by calling each layer's registration function in turn,
 * from the engine up to the game.
 */
#include "app/AllComponents.h"

#include "engine/EngineComponents.h"
#include "engine/reflection/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "kit/KitComponents.h"
#include "services/ServicesComponents.h"

namespace app {

void registerAllComponents() {
    auto& registry = engine::ComponentRegistry::instance();
    engine::registerEngineComponents(registry);
    services::registerServicesComponents(registry);
    kit::registerKitComponents(registry);
    game::registerGameComponents(registry);
}

} // namespace app
