#pragma once

#include "app/RunOptions.h"
#include "engine/audio/AudioDevice.h"
#include "engine/math/Math.h"
#include "engine/refusal/Refusal.h"
#include "render/FrameStats.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace app {

// A picture of the running scene: the window's, or a frame with no display.
class GameView {
public:
    virtual ~GameView() = default;

    // Readies the view as the run's options ask, or refuses in one line.
    virtual engine::Refusal open(const RunOptions& options) = 0;
    // Draws the running scene once more, for a screenshot of the last frame.
    virtual render::FrameStats render(engine::Engine& engine) = 0;
    // Writes the frame drawn last as a PNG, or refuses naming the file.
    virtual engine::Refusal save(const std::filesystem::path& file) const = 0;
    virtual engine::Vec2 frame() const = 0;
};

// The game's window, which plays the run in real time.
class GameWindowView : public GameView {
public:
    // One frame of the run: its number, its unscaled time since the run began
    // and its length; false ends the run.
    using Step = std::function<bool(std::int64_t frame, double time, float delta)>;

    // Runs frames until the window is closed, `step` ends the run, or the
    // run's --frames or --seconds are played; then writes the recording, if
    // one was asked for: the refusal says why it could not be written.
    virtual engine::Refusal play(engine::Engine& engine, const Step& step) = 0;
    // What runs when the display goes away mid-run, given the recording's
    // failure (the recording is written first): it must end the process.
    // Empty before the engine it refers to goes.
    virtual void onDisplayLost(std::function<void(const engine::Refusal& notRecorded)> lost) = 0;
};

// What a run that shows, draws or sounds takes from the display and sound
// libraries. It lives in a library of its own, beside the program or in its
// prefix's lib/sneakout/, which only such a run loads: a headless one maps
// none of them.
class Desktop {
public:
    // The file the library is built as.
    static constexpr const char* kLibrary = "libsneakout-desktop.so";
    // The function of the library that hands out its one desktop.
    static constexpr const char* kEntry = "sneakout_desktop";

    virtual ~Desktop() = default;

    virtual std::unique_ptr<GameWindowView> window() = 0;
    // The frame drawn with no display, for screenshots.
    virtual std::unique_ptr<GameView> offscreen() = 0;
    // Opens the system's sound output; none, with `why` set, when there is none.
    virtual std::unique_ptr<engine::AudioDevice> openSound(std::string& why) = 0;
    // The controls as --help lists them, with the player's rebindings stored in
    // `configDir` over them when there are any.
    virtual std::string controls(const std::filesystem::path& configDir) = 0;

    // The library's desktop, loaded the first time it is asked for; none, with
    // `why` set, when the library cannot be found or loaded.
    static Desktop* load(std::string& why);
};

} // namespace app
