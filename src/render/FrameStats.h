#pragma once

#include <cstddef>

namespace render {

// What one frame cost the GPU.
struct FrameStats {
    int drawCalls = 0;
    std::size_t triangles = 0;
};

} // namespace render
