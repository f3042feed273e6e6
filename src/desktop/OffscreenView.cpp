#include "desktop/OffscreenView.h"

#include "desktop/DriverAllocations.h"
#include "desktop/PngFile.h"

#include <epoxy/gl.h>

namespace desktop {

engine::Refusal OffscreenView::open(int width, int height, const std::filesystem::path& assetsDir) {
    const DriverAllocations driver;
    if (engine::Refusal refusal = context_.open(width, height)) return refusal;
    return renderer_.init(assetsDir);
}

render::FrameStats OffscreenView::render(engine::Engine& engine) {
    const DriverAllocations driver;
    const render::FrameStats stats = renderer_.draw(engine, width(), height());
    glFinish();
    return stats;
}

engine::Refusal OffscreenView::save(const std::filesystem::path& file) const {
    return writePng(file, width(), height(), pixels());
}

} // namespace desktop
