/*
 * Draws the engine's frames into a windowless context and saves them as PNG files. A successful
 * open() has to come before drawing or saving.
 */
#include "desktop/OffscreenView.h"

#include "desktop/DriverAllocations.h"
#include "engine/platform/PngFile.h"

#include <epoxy/gl.h>

namespace desktop {

engine::Refusal OffscreenView::open(int width, int height, const std::filesystem::path& assetsDir) {
    const DriverAllocations driver;
    // A refused context returns here, so the renderer is only initialised with a context current.
    if (engine::Refusal refusal = context_.open(width, height)) return refusal;
    return renderer_.init(assetsDir);
}

render::FrameStats OffscreenView::render(engine::Engine& engine) {
    const DriverAllocations driver;
    const render::FrameStats stats = renderer_.draw(engine, width(), height());
    // Waits until the GPU commands have completed, so time measured around the call includes the
    // drawing itself.
    glFinish();
    return stats;
}

void OffscreenView::clear() {
    glViewport(0, 0, width(), height());
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();
}

engine::Refusal OffscreenView::save(const std::filesystem::path& file) const {
    return engine::writePng(file, width(), height(), pixels());
}

} // namespace desktop
