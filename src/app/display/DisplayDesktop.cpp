#include "app/Desktop.h"
#include "app/display/WindowPlay.h"
#include "desktop/Bindings.h"
#include "desktop/OffscreenView.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/platform/PathCheck.h"
#include "engine/settings/Settings.h"

namespace app {

namespace {

// The frame a screenshot is drawn into with no display.
class OffscreenPlay final : public GameView {
public:
    engine::Refusal open(const RunOptions& options) override {
        if (engine::Refusal refusal = view_.open(options.width, options.height, options.assetsDir))
            return refusal;
        view_.renderer().debugView = options.debugView;
        return engine::Refusal::none();
    }
    render::FrameStats render(engine::Engine& engine) override { return view_.render(engine); }
    engine::Refusal save(const std::filesystem::path& file) const override {
        return view_.save(file);
    }
    engine::Vec2 frame() const override { return view_.frame(); }

private:
    desktop::OffscreenView view_;
};

class DisplayDesktop final : public Desktop {
public:
    std::unique_ptr<GameWindowView> window() override { return std::make_unique<WindowPlay>(); }
    std::unique_ptr<GameView> offscreen() override { return std::make_unique<OffscreenPlay>(); }
    std::unique_ptr<engine::AudioDevice> openSound(std::string& why) override {
        return engine::OpenAlDevice::open(why);
    }
    // Read from a store that is there already: asking for help makes no folder.
    std::string controls(const std::filesystem::path& configDir) override {
        const std::filesystem::path file = configDir / engine::Settings::kFileName;
        if (!configDir.empty() && !engine::PathCheck::missing(file))
            desktop::Bindings::useStored(engine::Settings(file));
        return desktop::Bindings::help();
    }
};

} // namespace

} // namespace app

// What the program looks up once it has loaded the library.
extern "C" app::Desktop& sneakout_desktop() {
    static app::DisplayDesktop desktop;
    return desktop;
}
