#pragma once

#include "app/InputScript.h"
#include "app/RunOptions.h"
#include "app/Tracer.h"
#include "engine/content/MapSource.h"

#include <cstdio>
#include <optional>

namespace engine {
class Engine;
}

namespace app {

class CuesCheck;
class GameView;
class RunSummary;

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
    engine::Refusal screenshot(GameView* view, engine::Engine& engine);

    RunOptions options_;
    std::FILE* out_;
    std::FILE* err_;
    InputScript script_;
    std::optional<engine::MapSource::Drawing> house_;
    Tracer tracer_;
};

} // namespace app
