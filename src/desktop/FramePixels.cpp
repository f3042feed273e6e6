#include "desktop/FramePixels.h"

#include "render/GlCheck.h"

#include <cstddef>
#include <cstring>
#include <epoxy/gl.h>

namespace desktop {

std::vector<std::uint8_t> readFramePixels(int width, int height) {
    const auto row = static_cast<std::size_t>(width) * 4;
    const auto rows = static_cast<std::size_t>(height);
    std::vector<std::uint8_t> bottomUp(row * rows);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    render::glCheck("readFramePixels");
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (std::size_t y = 0; y < rows; ++y)
        std::memcpy(topDown.data() + y * row, bottomUp.data() + (rows - 1 - y) * row, row);
    // Blending leaves the frame's alpha below one where the HUD is; a screen shows none of it.
    for (std::size_t alpha = 3; alpha < topDown.size(); alpha += 4)
        topDown[alpha] = 255;
    return topDown;
}

} // namespace desktop
