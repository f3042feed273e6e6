#include "desktop/OffscreenView.h"

#include "desktop/PngFile.h"

#include <epoxy/gl.h>

namespace desktop {

std::string OffscreenView::open(int width, int height, const std::filesystem::path& assetsDir) {
    if (std::string reason = context_.open(width, height); !reason.empty()) return reason;
    return renderer_.init(assetsDir);
}

render::FrameStats OffscreenView::render(engine::Engine& engine) {
    const render::FrameStats stats = renderer_.draw(engine, width(), height());
    glFinish();
    return stats;
}

std::string OffscreenView::save(const std::filesystem::path& file) const {
    return writePng(file, width(), height(), pixels());
}

} // namespace desktop
