#pragma once

namespace engine {

class ComponentRegistry;

// Registers the engine's own components under their class names, so scene
// files can name them; registering again changes nothing.
void registerEngineComponents(ComponentRegistry& registry);

} // namespace engine
