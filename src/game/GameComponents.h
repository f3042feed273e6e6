#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Makes every game and kit component known to scene files by its class name.
void registerGameComponents(engine::ComponentRegistry& registry);

} // namespace game
