#pragma once

#include <cstdint>
#include <vector>

namespace desktop {

// What the current framebuffer holds as a screen shows it: RGBA, opaque, the top row first.
std::vector<std::uint8_t> readFramePixels(int width, int height);

} // namespace desktop
