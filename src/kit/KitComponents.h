#pragma once

namespace engine {
class ComponentRegistry;
}

namespace kit {

// Registers the kit's components under their class names, so scene files can
// name them; registering again changes nothing.
void registerKitComponents(engine::ComponentRegistry& registry);

} // namespace kit
