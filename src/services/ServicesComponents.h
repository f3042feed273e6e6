#pragma once

namespace engine {
class ComponentRegistry;
}

namespace services {

// Registers the services' components under their class names, so scene files
// can name them; registering again changes nothing.
void registerServicesComponents(engine::ComponentRegistry& registry);

} // namespace services
