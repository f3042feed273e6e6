#pragma once

#include "app/HashingStream.h"
#include "app/RunSummary.h"
#include "app/StreamLog.h"
#include "app/Tracer.h"
#include "web/PageQuery.h"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace engine {
class Engine;
}
namespace app {
class AutoPlayer;
}

namespace web {

// A headless run on the page: fixed frames of 1/60 s, as many in each of the
// browser's frames as fit, with the log and the traces on the console as
// `sneakout --headless` prints them, and with `traceHash` the same last line,
// so the page's run and the native one compare by one number. After that
// line comes what the frames' game logic cost here (after the first, which
// starts the scene asked for), outside the hash.
class TracedRun {
public:
    // Its log starts here, before the engine is made, as a headless run's does.
    explicit TracedRun(const PageOptions& options);

    // Plays frames for about `budgetMs` of the page's time; false once the run is over.
    bool play(engine::Engine& engine, app::AutoPlayer* autoplayer, double budgetMs);
    // Shuts the engine down and prints the closing lines.
    void finish(engine::Engine& engine);

private:
    bool step(engine::Engine& engine, app::AutoPlayer* autoplayer);

    std::optional<app::HashingStream> hashed_;
    std::FILE* out_ = stdout;
    std::optional<app::StreamLog> log_;
    app::Tracer tracer_;
    app::RunSummary summary_;
    std::int64_t frames_ = 0;
    std::int64_t frame_ = 0;
    double played_ = 0.0;
    double logicMs_ = 0.0;
};

} // namespace web
