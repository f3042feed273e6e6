#pragma once

#include "desktop/OffscreenContext.h"
#include "render/SceneRenderer.h"

#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

namespace desktop {

// The game's view drawn with no display: screenshots, render tests, the bench.
class OffscreenView {
public:
    // Readies a context of `width` by `height` pixels and the renderer, or refuses.
    engine::Refusal open(int width, int height, const std::filesystem::path& assetsDir);

    render::FrameStats render(engine::Engine& engine);
    // The frame cleared and nothing drawn: the least any frame costs.
    void clear();
    // The last frame drawn, RGBA, the top row first.
    std::vector<std::uint8_t> pixels() const { return context_.readPixels(); }
    // Writes the last frame drawn as a PNG, or refuses naming the file.
    engine::Refusal save(const std::filesystem::path& file) const;

    engine::Vec2 frame() const {
        return {static_cast<float>(width()), static_cast<float>(height())};
    }
    int width() const { return context_.width(); }
    int height() const { return context_.height(); }
    render::SceneRenderer& renderer() { return renderer_; }

private:
    OffscreenContext context_;
    render::SceneRenderer renderer_;
};

} // namespace desktop
