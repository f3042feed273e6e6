#pragma once

#include "app/Desktop.h"
#include "app/ScriptRecorder.h"
#include "desktop/GameWindow.h"
#include "desktop/Inspector.h"
#include "engine/refusal/Refusal.h"
#include "render/SceneRenderer.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace desktop {
class InputRouter;
}
namespace engine {
class Engine;
}

namespace app {

// Plays a run in the game's window, in real time: the player's keys, mouse,
// fingers and controller go into the engine's input, and each frame is drawn
// and shown at the screen's refresh. While the window has no focus the game
// holds still: no frame runs, and whatever was held is let go.
class WindowPlay : public GameWindowView {
public:
    // Opens the window and readies its renderer, or refuses in one line.
    engine::Refusal open(const RunOptions& options) override;
    engine::Refusal play(engine::Engine& engine, const Step& step) override;
    void onDisplayLost(std::function<void(const engine::Refusal& notRecorded)> lost) override;
    render::FrameStats render(engine::Engine& engine) override;
    engine::Refusal save(const std::filesystem::path& file) const override;
    engine::Vec2 frame() const override { return window_.frame(); }

private:
    // Hands the events waiting to the router, following the focus; false once the window is closed.
    bool handleEvents(desktop::InputRouter& router, bool& focused);
    bool lengthPlayed(std::int64_t frames, double played) const;
    // The frame's length: the clock's, or the run's fixed step while recording.
    float frameLength(std::uint64_t& last) const;
    void saveScreenshot();
    // Shows or hides the inspector, or says once that this run has none.
    void toggleInspector();
    // Writes the recording of the frames played, once; none when there is none to write.
    engine::Refusal saveRecording();
    // Puts the stored display options in force on the window where they changed.
    void applyDisplay(engine::Engine& engine);

    // The display options as the window last took them.
    struct Display {
        bool fullscreen;
        std::string mode;
        bool vsync;
        int frameCap;
        friend bool operator==(const Display&, const Display&) = default;
    };
    std::optional<Display> display_;

    desktop::GameWindow window_;
    render::SceneRenderer renderer_;
    desktop::Inspector inspector_;
    bool inspectorTold_ = false;
    std::unique_ptr<ScriptRecorder> recorder_;
    std::int64_t played_ = 0;
    std::filesystem::path recordFile_;
    float fixedStep_ = 0.0f;
    std::optional<std::int64_t> frames_;
    std::optional<double> seconds_;
    std::filesystem::path dataDir_;
};

} // namespace app
