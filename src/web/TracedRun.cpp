#include "web/TracedRun.h"

#include "app/autoplay/AutoPlayer.h"
#include "engine/Engine.h"
#include "web/PageNotice.h"

#include <cmath>
#include <emscripten.h>
#include <fmt/format.h>

namespace web {

namespace {

constexpr float kFps = 60.0f;
// As long as the command line plays: an autoplayed game to its end (an hour at
// most), anything else ten seconds.
constexpr double kLongestAutoplay = 3600.0;
constexpr double kDefaultSeconds = 10.0;

} // namespace

TracedRun::TracedRun(const PageOptions& options) {
    if (options.traceHash) hashed_.emplace(stdout);
    if (hashed_ && hashed_->file()) out_ = hashed_->file();
    log_.emplace(out_);
    for (const std::string& what : options.traces)
        if (engine::Refusal refusal = tracer_.add(what))
            PageNotice::say(
                fmt::format("the address's trace={}: {}; not traced", what, refusal.reason()));
    tracer_.setEvery(options.traceEvery);
    const double seconds =
        options.seconds.value_or(options.autoplay ? kLongestAutoplay : kDefaultSeconds);
    frames_ = std::llround(seconds * kFps);
}

bool TracedRun::play(engine::Engine& engine, app::AutoPlayer* autoplayer, double budgetMs) {
    bool going = frame_ < frames_;
    // The first frame starts the scene asked for: a start, not a frame's logic.
    if (going && frame_ == 0) going = step(engine, autoplayer);
    const double start = emscripten_get_now();
    while (going && emscripten_get_now() - start < budgetMs)
        going = step(engine, autoplayer);
    logicMs_ += emscripten_get_now() - start;
    PageNotice::progress(fmt::format("A traced run: {:.0f} of {:.0f} s played", played_,
                                     static_cast<double>(frames_) / kFps),
                         static_cast<double>(frame_), static_cast<double>(frames_));
    return going;
}

bool TracedRun::step(engine::Engine& engine, app::AutoPlayer* autoplayer) {
    const float delta = 1.0f / kFps;
    const double time = static_cast<double>(frame_ + 1) / kFps;
    if (autoplayer && !autoplayer->beforeFrame(time, delta)) return false;
    engine.frame(delta);
    played_ = time;
    ++frame_;
    summary_.afterFrame(engine);
    tracer_.afterFrame(frame_, time, engine, out_);
    return frame_ < frames_ && !engine.quitRequested();
}

void TracedRun::finish(engine::Engine& engine) {
    // The last save comes after the scenes are gone, so the closing lines follow it.
    engine.shutDown();
    fmt::print(out_, "I {}\n", summary_.line(played_));
    log_.reset();
    if (hashed_) fmt::print(stdout, "I trace hash {:016x}\n", hashed_->hash());
    // Timed in whole runs of frames: the page's clock is too coarse for one.
    const std::int64_t timed = frame_ - 1;
    const double perFrame = timed > 0 ? 1000.0 * logicMs_ / static_cast<double>(timed) : 0.0;
    fmt::print(stdout, "I frame logic: {:.1f} us a frame over frames 2 to {}\n", perFrame, frame_);
    std::fflush(stdout);
    PageNotice::progress(summary_.line(played_), 1.0, 1.0);
}

} // namespace web
