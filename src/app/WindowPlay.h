#pragma once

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

struct RunOptions;

// Plays a run in the game's window, in real time: the player's keys, mouse,
// fingers and controller go into the engine's input, and each frame is drawn
// and shown at the screen's refresh. While the window has no focus the game
// holds still: no frame runs, and whatever was held is let go.
class WindowPlay {
public:
    // One frame of the run: its number, its unscaled time since the run began
    // and its length; false ends the run.
    using Step = std::function<bool(std::int64_t frame, double time, float delta)>;

    // Opens the window and readies its renderer, or refuses in one line.
    engine::Refusal open(const RunOptions& options);
    // Runs frames until the window is closed, `step` ends the run, or the
    // run's --frames or --seconds are played; then writes the recording, if
    // one was asked for: the refusal says why it could not be written.
    engine::Refusal play(engine::Engine& engine, const Step& step);
    // What runs when the display goes away mid-run, given the recording's
    // failure (the recording is written first): it must end the process.
    // Empty before the engine it refers to goes.
    void onDisplayLost(std::function<void(const engine::Refusal& notRecorded)> lost);
    // Draws the running scene once more, for a screenshot of the last frame.
    render::FrameStats render(engine::Engine& engine);
    // Writes the frame drawn last as a PNG, or refuses naming the file.
    engine::Refusal save(const std::filesystem::path& file) const;
    engine::Vec2 frame() const { return window_.frame(); }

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
