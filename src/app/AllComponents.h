#pragma once

namespace app {

// Registers every component type a scene file may name: each layer's own,
// from the engine up. Registering twice is harmless.
void registerAllComponents();

} // namespace app
