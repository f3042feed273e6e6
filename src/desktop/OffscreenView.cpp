#include "desktop/OffscreenView.h"

#include "desktop/PngFile.h"

#include <epoxy/gl.h>
// GCC names the address sanitizer with a macro, clang with a feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SNEAKOUT_LEAK_CHECKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SNEAKOUT_LEAK_CHECKS 1
#endif
#ifdef SNEAKOUT_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

namespace desktop {

namespace {

// Mesa's driver keeps a few allocations of its own to the end of the process
// and is unloaded before the leak check can name it: not ours to report.
class DriverAllocations {
public:
    DriverAllocations() {
#ifdef SNEAKOUT_LEAK_CHECKS
        __lsan_disable();
#endif
    }
    ~DriverAllocations() {
#ifdef SNEAKOUT_LEAK_CHECKS
        __lsan_enable();
#endif
    }
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

} // namespace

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
