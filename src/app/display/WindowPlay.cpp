/*
 * Plays the game in a desktop window. `open` sets up the window, the renderer and, if asked for,
 * the inspector and the input recorder; `play` then loops until the window closes, the step ends
 * the run, a length is reached or a stop signal comes. A pass applies display options, takes
 * events, settles the cursor, advances the game if the window has focus, and draws. The recorder
 * made in `open` is fed by the router and written out by `saveRecording`, at the end of the loop
 * or when the display is lost.
 */
#include "app/display/WindowPlay.h"

#include "app/RunOptions.h"
#include "app/StopSignals.h"
#include "desktop/Bindings.h"
#include "desktop/DriverAllocations.h"
#include "desktop/InputRouter.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/ControlList.h"
#include "engine/platform/DisplayModes.h"
#include "engine/platform/PngFile.h"
#include "engine/settings/OptionTable.h"
#include "engine/settings/Settings.h"
#include "services/TouchInput.h"

#include <algorithm>
#include <ctime>
#include <fmt/format.h>
#include <system_error>

namespace app {

namespace {

// A longer frame (a stall, the window dragged) plays as this long, so nothing leaps.
constexpr float kLongestFrame = 0.1f;
// How long the loop sleeps on the events while the window has no focus, in milliseconds.
constexpr int kUnfocusedWait = 100;

// A new file in `folder`, named for when it was taken and numbered within
// its second, so the names sort as they were taken.
std::filesystem::path newScreenshotFile(const std::filesystem::path& folder) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    std::filesystem::path file;
    // A name that cannot be resolved ends the search; writing it says why.
    std::error_code error;
    // `file` starts empty so that the body runs at least once: the first name tried ends in -1,
    // and if that file exists the next ends in -2.
    for (int count = 1; file.empty() || std::filesystem::exists(file, error); ++count)
        file = folder / fmt::format("sneakout-{}-{}.png", stamp, count);
    return file;
}

// The command that plays a recording back, for the recording's first line.
std::string replayLine(const RunOptions& options) {
    // With seed 7, 30 frames a second and the file run.txt, and no scene, the command is "sneakout
    // --headless --seed 7 --fps 30 --input run.txt".
    std::string line = "sneakout --headless";
    if (!options.scene.empty()) line += " --scene " + options.scene;
    line += fmt::format(" --seed {} --fps {} --input {}", options.seed, options.fps,
                        options.record.string());
    return line + " (on a copy of the data folder as it was when the recording began)";
}

} // namespace

engine::Refusal WindowPlay::open(const RunOptions& options) {
    if (engine::Refusal refusal = window_.open("sneakout", options.width, options.height))
        return refusal;
    // A window without its icon still plays.
    if (engine::Refusal refusal = window_.setIcon(options.assetsDir / "icons" / "sneakout-128.png"))
        engine::Log::warning("{}", refusal.reason());
    // Left unset, `frames_` puts no limit on the run; zero would end it before its first frame.
    if (options.framesGiven) frames_ = options.frames;
    seconds_ = options.windowSeconds;
    dataDir_ = options.dataDir;
    if (engine::Refusal refusal = renderer_.init(options.assetsDir)) return refusal;
    renderer_.debugView = options.debugView;
    // It edits any field or stored key: a stray key of a player's must not open it.
    if (options.devTools) inspector_.open(window_.handle(), window_.context());
    if (!options.record.empty()) {
        recordFile_ = options.record;
        // A recorded run gives every step the same length, 1/30 of a second at 30 frames a second,
        // whatever the clock says, so a playback at that rate can repeat it.
        fixedStep_ = 1.0f / options.fps;
        recorder_ = std::make_unique<ScriptRecorder>(options.fps, replayLine(options));
    }
    return engine::Refusal::none();
}

engine::Refusal WindowPlay::play(engine::Engine& engine, const Step& step) {
    bool screenshotAsked = false;
    desktop::InputRouter router(engine, [&](desktop::Action::Kind kind) {
        // The key changes the stored option, so the window opens as it was left.
        if (kind == desktop::Action::Kind::Fullscreen)
            engine.settings().setInt(engine::options::kFullscreen, window_.fullscreen() ? 0 : 1);
        if (kind == desktop::Action::Kind::Screenshot) screenshotAsked = true;
        if (kind == desktop::Action::Kind::DebugView) renderer_.debugView = !renderer_.debugView;
        if (kind == desktop::Action::Kind::Inspector) toggleInspector();
    });
    router.setLog(recorder_.get());
    engine.services().get<engine::DisplayModes>().modes = window_.displayModes();
    // The stored bindings are taken up before the list is published, so the list shows the
    // player's own keys.
    desktop::Bindings::useStored(engine.settings());
    desktop::Bindings::publish(engine.services().get<engine::ControlList>());
    const auto& touch = engine.services().get<services::TouchInput>();
    std::optional<desktop::CursorState> cursor;
    bool focused = true;
    bool open = true;
    double played = 0.0;
    std::int64_t frame = 0;
    std::uint64_t last = SDL_GetPerformanceCounter();
    // A stop signal ends the loop while the window has no focus too.
    while (open && !lengthPlayed(frame, played) && !StopSignals::received()) {
        // Events handled in this pass belong to the step still to come, hence the one added.
        // Without focus no step is taken, and the same number is begun again.
        if (recorder_) recorder_->beginFrame(frame + 1);
        applyDisplay(engine);
        // Sleeps until an event or the timeout, so an unfocused window does not spin, yet still
        // looks at the stop signal about ten times a second.
        if (!focused) SDL_WaitEventTimeout(nullptr, kUnfocusedWait);
        open = handleEvents(router, focused);
        // `cursor` is empty on the first pass, so the window and the router both get a state then,
        // and later only when it changes.
        const auto now = desktop::CursorState::of(touch, engine.time().timeScale(), focused);
        if (cursor != now) {
            window_.applyCursor(now);
            router.setCursor(now);
            cursor = now;
        }
        const engine::Vec2 size = window_.frame();
        router.setFrame(size, window_.pixelsPerPoint());
        // Measured on unfocused passes too: this moves `last` on, so the time spent away is not
        // played in one lump on return.
        const float delta = frameLength(last);
        if (focused && open) {
            router.beforeFrame(delta);
            // The step is given the time at its end. A step that returns false still counts as
            // played, and so goes into the recording's length.
            if (!step(++frame, played + delta, delta)) open = false;
            played += delta;
            played_ = frame;
        }
        render(engine);
        // Taken after the game is drawn and before the inspector is, so the picture shows the game
        // without the inspector over it.
        if (screenshotAsked) saveScreenshot();
        screenshotAsked = false;
        inspector_.draw(engine);
        window_.present();
    }
    // The router holds a plain pointer to the recorder, which `saveRecording` destroys, so it must
    // let go first.
    router.setLog(nullptr);
    return saveRecording();
}

// Runs on every pass and compares the options with what was last applied, so a change from a key,
// a menu or elsewhere takes effect without anyone calling the window.
void WindowPlay::applyDisplay(engine::Engine& engine) {
    namespace options = engine::options;
    const engine::Settings& settings = engine.settings();
    const auto option = [&](const char* key) {
        return engine::OptionTable::get(key).read(settings);
    };
    const Display wanted{
        option(options::kFullscreen) != 0.0f, settings.getString(options::kFullscreenMode),
        option(options::kVSync) != 0.0f, static_cast<int>(option(options::kFrameCap))};
    if (display_ == wanted) return;
    // On the first pass there is nothing to compare with, and the window is touched only if
    // fullscreen is wanted. After that, a change of pacing alone leaves the window's mode as it
    // is.
    if (!display_ || display_->fullscreen != wanted.fullscreen || display_->mode != wanted.mode)
        if (display_ || wanted.fullscreen) window_.setFullscreen(wanted.fullscreen, wanted.mode);
    window_.setPacing(wanted.vsync, wanted.frameCap);
    display_ = wanted;
}

// The handler saves the recording first and hands the outcome to `lost`. It captures this object,
// so it has to be taken off, by passing an empty function, before the object is destroyed.
void WindowPlay::onDisplayLost(std::function<void(const engine::Refusal&)> lost) {
    if (!lost) {
        desktop::GameWindow::onDisplayLost(nullptr);
        return;
    }
    desktop::GameWindow::onDisplayLost([this, lost = std::move(lost)] { lost(saveRecording()); });
}

float WindowPlay::frameLength(std::uint64_t& last) const {
    const std::uint64_t counter = SDL_GetPerformanceCounter();
    const float measured =
        static_cast<float>(counter - last) / static_cast<float>(SDL_GetPerformanceFrequency());
    last = counter;
    // A stall of 0.25 seconds plays as 0.1, so a run limited in seconds can last longer by the
    // clock. A fixed step ignores the measurement altogether.
    return fixedStep_ > 0.0f ? fixedStep_ : std::min(kLongestFrame, measured);
}

engine::Refusal WindowPlay::saveRecording() {
    if (!recorder_) return engine::Refusal::none();
    // Taking the recorder out of the member makes a second call do nothing and report no refusal,
    // whichever of the callers comes first.
    const std::unique_ptr<ScriptRecorder> recorder = std::move(recorder_);
    recorder->finish(played_);
    if (engine::Refusal refusal = recorder->save(recordFile_))
        return engine::Refusal("sneakout: " + refusal.reason());
    engine::Log::info("recorded {} frames of input into {}", played_, recordFile_.string());
    return engine::Refusal::none();
}

void WindowPlay::toggleInspector() {
    if (inspector_.opened()) {
        inspector_.toggle();
        return;
    }
    // Without the inspector the key only leaves this hint in the log, once a run.
    if (!inspectorTold_) engine::Log::info("the inspector opens with --dev-tools");
    inspectorTold_ = true;
}

bool WindowPlay::handleEvents(desktop::InputRouter& router, bool& focused) {
    bool open = true;
    // Empties the whole queue even after a quit, so releases that follow it are still handled.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            focused = false;
            // The release of a key held now would go to another window, and the game would take it
            // as held for good.
            router.releaseAll();
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            focused = true;
        // The inspector has first call on an event, and what it takes does not reach the game.
        // Without focus neither gets any.
        if (focused && !inspector_.handle(event)) router.handle(event);
    }
    return open;
}

bool WindowPlay::lengthPlayed(std::int64_t frames, double played) const {
    // Whichever limit is reached first ends the run; one that is not set never does.
    return (frames_ && frames >= *frames_) || (seconds_ && played >= *seconds_);
}

// A screenshot that fails is logged and play goes on.
void WindowPlay::saveScreenshot() {
    if (dataDir_.empty()) {
        engine::Log::warning("screenshot not taken: the run keeps no data folder");
        return;
    }
    const std::filesystem::path folder = dataDir_ / "screenshots";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::Log::warning("screenshot not taken: cannot make {}: {}", folder.string(),
                             error.message());
        return;
    }
    const std::filesystem::path file = newScreenshotFile(folder);
    if (const engine::Refusal refusal = save(file))
        engine::Log::error("{}", refusal.reason());
    else
        engine::Log::info("screenshot {}", file.string());
}

render::FrameStats WindowPlay::render(engine::Engine& engine) {
    // Named so that it lives until the draw has returned; an unnamed temporary would be gone
    // before the draw began.
    const desktop::DriverAllocations driver;
    const engine::Vec2 size = window_.frame();
    return renderer_.draw(engine, static_cast<int>(size.x), static_cast<int>(size.y));
}

engine::Refusal WindowPlay::save(const std::filesystem::path& file) const {
    // The size is read anew, as in `render`, and the pixels must fit it, so nothing may resize the
    // window between drawing and saving.
    const engine::Vec2 size = window_.frame();
    return engine::writePng(file, static_cast<int>(size.x), static_cast<int>(size.y),
                            window_.readPixels());
}

} // namespace app
