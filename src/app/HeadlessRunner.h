#pragma once

#include "app/InputScript.h"
#include "app/Tracer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/MapSource.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace desktop {
class OffscreenView;
}
namespace engine {
class Engine;
}

namespace app {

class CuesCheck;
class RunSummary;

struct RunOptions {
    // Empty plays the first scene of the build after Boot.
    std::string scene;
    std::int64_t frames = 600;
    float fps = 60.0f;
    // The settings store's folder; empty keeps the settings in memory.
    std::filesystem::path dataDir;
    // The player's configuration's folder; empty keeps it in memory.
    std::filesystem::path configDir;
    std::filesystem::path assetsDir;
    std::filesystem::path inputFile;
    // A drawing played in place of the shipped house's; empty plays that.
    std::filesystem::path house;
    std::uint32_t seed = 0;
    std::vector<std::string> traces;
    int traceEvery = 1;
    // The PNG the last frame is drawn into, with no display; empty draws nothing.
    std::filesystem::path screenshot;
    int width = 1280;
    int height = 720;
    // The AI debug view drawn over the frame.
    bool debugView = false;
    // Where the sound goes: silent keeps time only, as tests and scripted runs want.
    engine::AudioSystem::Output audio = engine::AudioSystem::Output::Silent;
    // Plays in the game's window, in real time: until it is closed, or for
    // `frames` frames when framesGiven, or for windowSeconds when given.
    bool window = false;
    bool framesGiven = false;
    std::optional<double> windowSeconds;
    // The window's input written here as an input script, its frames stepped
    // at `fps` so that the script replays headless to the same run.
    std::filesystem::path record;
    // Played by the built-in player instead of an input script, this careful (0..1).
    bool autoplay = false;
    float skill = 0.8f;
    // It knows the mother only from the HUD's stealth cues.
    bool readsHud = false;
    bool checkCues = false;
    // The window's tools that edit the game while it plays (the inspector).
    bool devTools = false;
    // A last line with the hash of everything printed before it.
    bool traceHash = false;
    // The debug lines on `err` too.
    bool verbose = false;
};

// Plays a scene: the build's first scene, then the chosen scene (if any) from
// the end of the first frame, fed by an input script, with the log and the
// traces on `out`; with a screenshot asked for, the last frame drawn into it.
// Without a window it plays a fixed number of frames of one fixed delta; in
// the window the same frames run in real time (see WindowPlay). With the
// autoplay the run ends when the game does.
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
    // Saves what the run holds and prints its closing lines: the exit status.
    int finish(engine::Engine& engine, const RunSummary& summary, const CuesCheck& cuesCheck,
               double played, const engine::Refusal& notRecorded, const engine::Refusal& notShot);
    // None once the last frame is in the screenshot asked for, or none was asked for.
    template <class View> engine::Refusal screenshot(View& view, engine::Engine& engine);

    RunOptions options_;
    std::FILE* out_;
    std::FILE* err_;
    InputScript script_;
    std::optional<engine::MapSource::Drawing> house_;
    Tracer tracer_;
};

} // namespace app
