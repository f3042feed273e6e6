#pragma once

#include "app/InputScript.h"
#include "app/Tracer.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace desktop {
class OffscreenView;
}
namespace engine {
class Engine;
}

namespace app {

struct RunOptions {
    std::string scene;
    std::int64_t frames = 600;
    float fps = 60.0f;
    // The settings store's folder; empty keeps the settings in memory.
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    std::filesystem::path inputFile;
    std::uint32_t seed = 0;
    std::vector<std::string> traces;
    int traceEvery = 1;
    // The PNG the last frame is drawn into, with no display; empty draws nothing.
    std::filesystem::path screenshot;
    int width = 1280;
    int height = 720;
    // Played by the built-in player instead of an input script, this careful (0..1).
    bool autoplay = false;
    float skill = 0.8f;
    // A last line with the hash of everything printed before it.
    bool traceHash = false;
};

// Plays a scene without a window: Boot first, then the chosen scene from the
// end of the first frame, for a fixed number of frames of one fixed delta,
// fed by an input script, with the log and the traces on `out`; with a
// screenshot asked for, the last frame drawn into it. With the autoplay the
// run ends when the game does.
class HeadlessRunner {
public:
    HeadlessRunner(RunOptions options, std::FILE* out, std::FILE* err)
        : options_(std::move(options)), out_(out), err_(err) {}

    // The process's exit status. Bad traces, scripts and scene files (any
    // of the build's, not only those played first) are refused on `err`
    // before anything runs.
    int run();

private:
    engine::Refusal prepare();
    engine::Refusal checkScriptNames() const;
    engine::Refusal checkScenes() const;
    int play();
    // None once the last frame is in the screenshot asked for, or none was asked for.
    engine::Refusal screenshot(desktop::OffscreenView& view, engine::Engine& engine);

    RunOptions options_;
    std::FILE* out_;
    std::FILE* err_;
    InputScript script_;
    Tracer tracer_;
};

} // namespace app
