#pragma once

#include <cstdint>
#include <vector>

namespace render {

// An RGBA texture on the GPU, filled whole once and filtered linearly.
class GpuTexture {
public:
    GpuTexture();
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    void upload(int width, int height, const std::vector<std::uint8_t>& rgba);
    void bind() const;

private:
    unsigned texture_ = 0;
};

} // namespace render
