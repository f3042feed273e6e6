#pragma once

namespace engine {

// Layer 2 holds what rays pass through: the default ray mask leaves it out.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kAllLayers = ~0;
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

} // namespace engine
