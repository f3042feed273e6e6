#pragma once

namespace app {

// Registers every component type a scene file may name: the engine's, the
// kit's and the game's. Registering twice is harmless.
void registerAllComponents();

} // namespace app
