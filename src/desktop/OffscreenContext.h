#pragma once

#include "engine/refusal/Refusal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

// An OpenGL 3.3 core context with no display and no window (EGL on Mesa's
// surfaceless platform), drawing into a framebuffer of its own.
class OffscreenContext {
public:
    OffscreenContext() = default;
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // Makes the context current with its framebuffer bound, or refuses
    // saying what the machine lacks.
    engine::Refusal open(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // What was drawn, RGBA, the top row first.
    std::vector<std::uint8_t> readPixels() const;

private:
    std::string createContext();
    void createFramebuffer();

    void* display_ = nullptr;
    void* context_ = nullptr;
    unsigned framebuffer_ = 0;
    unsigned color_ = 0;
    unsigned depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace desktop
