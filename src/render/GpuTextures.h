#pragma once

#include "render/TextureImage.h"

#include <vector>

namespace render {

// The materials' pictures as the layers of one texture array, repeating and
// smoothed, so a batch of many materials is still one draw call. An empty list
// gets one white layer, so the shader always has something bound.
class GpuTextures {
public:
    explicit GpuTextures(const std::vector<TextureImage>& images);
    ~GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;

    // Binds the array to texture unit 0.
    void bind() const;

private:
    unsigned texture_ = 0;
};

} // namespace render
