#include "app/HeadlessRunner.h"

#include "app/Desktop.h"
#include "app/ExitStatus.h"
#include "app/HashingStream.h"
#include "app/QuietLibraries.h"
#include "app/RunSummary.h"
#include "app/SceneProbe.h"
#include "app/ScriptPlayer.h"
#include "app/ScriptRecorder.h"
#include "app/StopSignals.h"
#include "app/StreamLog.h"
#include "app/autoplay/AutoPlayer.h"
#include "app/autoplay/CuesCheck.h"
#include "app/houses/HouseDrawing.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/SceneCatalog.h"
#include "engine/log/Log.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/PathCheck.h"
#include "engine/platform/WebOpener.h"
#include "engine/reflection/ComponentRegistry.h"
#include "engine/settings/Settings.h"
#include "engine/settings/StoreLock.h"
#include "engine/ui/Gui.h"
#include "game/difficulty/DifficultyFactors.h"
#include "game/level/FlowKeys.h"
#include "game/level/HouseInForce.h"
#include "services/TouchInput.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>
#include <optional>

namespace app {

namespace {

using engine::Refusal;

// None or why the command names what this build does not have.
Refusal unknownName(const ScriptCommand& command) {
    const auto& registry = engine::ComponentRegistry::instance();
    if (command.target && !registry.contains(command.target->type()))
        return Refusal(fmt::format("no component type \"{}\"", command.target->type()));
    using Kind = ScriptCommand::Kind;
    const auto& buttons = services::TouchInput::kButtons;
    if ((command.kind == Kind::Press || command.kind == Kind::Release) &&
        std::ranges::find(buttons, command.button) == buttons.end())
        return Refusal(fmt::format(
            "no button \"{}\" (press and release take {} or {}; an "
            "on-screen button is clicked with call PATH#Button.Click)",
            command.button, fmt::join(buttons.begin(), buttons.end() - 1, ", "), buttons.back()));
    return Refusal::none();
}

// What the store of a folder could not commit, or none when it has it all.
// A store kept in memory was asked to save nothing.
Refusal unsaved(const engine::Settings& settings) {
    if (settings.file().empty()) return Refusal::none();
    const auto& keys = settings.unsavedKeys();
    if (keys.empty() && !settings.unsavedDeleteAll()) return Refusal::none();
    std::string what = fmt::format("{}", fmt::join(keys, ", "));
    if (settings.unsavedDeleteAll())
        what = keys.empty() ? "every key deleted" : "every key deleted, then " + what;
    return Refusal(fmt::format("sneakout: {}: not saved: {}", settings.file().string(), what));
}

// Says which page the desktop would have opened.
class LoggedWebOpener : public engine::WebOpener {
public:
    Refusal open(const std::string& address) override {
        engine::Log::info("Web page {} (not opened in a headless run)", address);
        return Refusal::none();
    }
};

} // namespace

int HeadlessRunner::run() {
    if (const Refusal refusal = prepare()) {
        fmt::print(err_, "{}\n", refusal.reason());
        return kExitRefused;
    }
    std::FILE* out = out_;
    std::optional<HashingStream> hashed;
    if (options_.traceHash) hashed.emplace(out);
    if (hashed && hashed->file()) out_ = hashed->file();
    const int status = play();
    if (hashed) {
        const std::uint64_t hash = hashed->hash();
        out_ = out;
        fmt::print(out_, "I trace hash {:016x}\n", hash);
    }
    std::fflush(out_);
    return status;
}

Refusal HeadlessRunner::prepare() {
    for (const std::string& what : options_.traces)
        if (Refusal refusal = tracer_.add(what)) return refusal;
    tracer_.setEvery(options_.traceEvery);
    // Written at the end of the run: a pipe there would hold the game for ever.
    for (const std::filesystem::path* written : {&options_.screenshot, &options_.record})
        if (!written->empty())
            if (Refusal refusal = engine::PathCheck::writable(*written))
                return Refusal("sneakout: " + refusal.reason());
    // A session is not played into a file that could not keep it.
    if (!options_.record.empty())
        if (Refusal refusal = ScriptRecorder::writable(options_.record))
            return Refusal("sneakout: " + refusal.reason());
    if (!options_.inputFile.empty()) {
        if (Refusal refusal = script_.load(options_.inputFile)) return refusal;
        if (Refusal refusal = checkScriptNames()) return refusal;
    }
    if (!options_.house.empty()) {
        if (Refusal refusal = HouseDrawing::read(options_.house, house_.emplace()))
            return Refusal("sneakout: " + refusal.reason());
    }
    return checkScenes();
}

// The objects of a call may come later, but a type no scene can hold, or a
// button nothing reads, is a typo worth refusing at once: the first such
// line in the file.
Refusal HeadlessRunner::checkScriptNames() const {
    int line = 0;
    Refusal first = Refusal::none();
    for (const ScriptCommand& command : script_.commands()) {
        if (first && command.line >= line) continue;
        if (Refusal wrong = unknownName(command)) {
            line = command.line;
            first = std::move(wrong);
        }
    }
    if (!first) return Refusal::none();
    return Refusal(fmt::format("{}:{}: {}", script_.name(), line, first.reason()));
}

Refusal HeadlessRunner::checkScenes() const {
    SceneProbe probe(options_.assetsDir);
    if (Refusal refusal = probe.install()) return refusal;
    if (house_) HouseDrawing::provide(probe.engine(), *house_);
    // The first section counts from the run's start, not from a scene.
    const auto& sections = script_.sections();
    for (std::size_t i = 1; i < sections.size(); ++i)
        if (Refusal missing = probe.notInBuild(sections[i].scene))
            return Refusal(
                fmt::format("{}:{}: {}", script_.name(), sections[i].line, missing.reason()));
    if (!options_.scene.empty())
        if (Refusal missing = probe.notInBuild(options_.scene))
            return Refusal("sneakout: " + missing.reason());
    // Play may reach any of them: a broken punishment level must not wait for the first catch.
    return probe.buildAll();
}

int HeadlessRunner::play() {
    // The view's own warnings (a missing font) reach the log too.
    StreamLog log(out_, options_.verbose ? err_ : nullptr);
    // Before the window: SDL takes SIGINT and SIGTERM for itself where nobody has.
    const StopSignals stopSignals;
    // Only a run that shows, draws or sounds loads the libraries that do; one
    // that only sounds plays silently without them, as with no sound device.
    const bool draws = options_.window || !options_.screenshot.empty();
    const bool sounds = options_.audio == RunOptions::Audio::OpenAl;
    std::string noDesktop;
    Desktop* desktop = draws || sounds ? Desktop::load(noDesktop) : nullptr;
    if (draws && !desktop) {
        fmt::print(err_, "sneakout: {}\n", noDesktop);
        return kExitRefused;
    }
    // Before the store opens: a machine that cannot draw leaves it untouched.
    std::unique_ptr<GameWindowView> window = options_.window ? desktop->window() : nullptr;
    std::unique_ptr<GameView> view =
        window || options_.screenshot.empty() ? nullptr : desktop->offscreen();
    Refusal cannotDraw = Refusal::none();
    if (GameView* opened = window ? window.get() : view.get()) {
        const QuietLibraries quiet(!options_.verbose);
        cannotDraw = opened->open(options_);
    }
    if (cannotDraw) {
        fmt::print(err_, "sneakout: {}\n", cannotDraw.reason());
        return kExitRefused;
    }
    // Outlives the engine, whose last save comes as it goes.
    engine::StoreLock lock;
    if (!options_.dataDir.empty())
        if (Refusal busy = lock.acquire(options_.dataDir / engine::Settings::kFileName)) {
            fmt::print(err_, "sneakout: {}\n", busy.reason());
            return kExitRefused;
        }
    engine::Engine engine(
        engine::EngineConfig{options_.dataDir, options_.seed, options_.configDir});
    // The overlays lay themselves out for the frame to come from the first
    // frame on, not only after the first picture is drawn.
    engine.gui().setScreenSize(options_.width, options_.height);
    // A headless run has no desktop to show a web page on; the window opens them.
    if (!options_.window)
        engine.services().get<engine::WebPages>().setOpener(std::make_shared<LoggedWebOpener>());
    // Made before the first scene starts, so a script can count from its start too.
    ScriptPlayer player(script_, engine);
    std::optional<AutoPlayer> autoplayer;
    if (options_.autoplay)
        autoplayer.emplace(engine, options_.seed, options_.skill, options_.readsHud);
    Refusal refusal = engine.services().get<game::DifficultyTable>().loadFrom(options_.assetsDir);
    if (!refusal) refusal = engine::SceneCatalog::install(engine, options_.assetsDir);
    if (!refusal) {
        game::installHouses(engine, options_.assetsDir);
        // A drawing of the command line's stands in for every house, the seed's too.
        if (house_) HouseDrawing::provide(engine, *house_);
        if (options_.houseSeed != 0)
            engine.settings().setInt(game::flowkeys::kHouseSeed,
                                     static_cast<int>(options_.houseSeed));
    }
    const std::string first = refusal ? std::string() : engine.scenes().names().front();
    if (!refusal) refusal = engine.scenes().startNow(first);
    if (refusal) {
        fmt::print(err_, "{}\n", refusal.reason());
        return kExitRefused;
    }
    {
        const QuietLibraries quiet(!options_.verbose);
        if (sounds)
            engine.audio().open(
                [desktop, noDesktop](std::string& why) -> std::unique_ptr<engine::AudioDevice> {
                    if (desktop) return desktop->openSound(why);
                    why = noDesktop;
                    return nullptr;
                });
    }
    if (!options_.scene.empty() && options_.scene != first) engine.scenes().load(options_.scene);

    RunSummary summary;
    CuesCheck cuesCheck;
    double played = 0.0;
    const auto step = [&](std::int64_t frame, double time, float delta) {
        if (StopSignals::received()) return false;
        if (!player.runDue(time)) return false;
        if (autoplayer && !autoplayer->beforeFrame(time, delta)) return false;
        engine.frame(delta);
        played = time;
        summary.afterFrame(engine);
        if (options_.checkCues) cuesCheck.afterFrame(engine);
        tracer_.afterFrame(frame, time, engine, out_);
        return !engine.quitRequested();
    };
    Refusal notRecorded = Refusal::none();
    if (window) {
        window->onDisplayLost([&](const Refusal& lateRecording) {
            fmt::print(err_, "sneakout: the display went away; the game saves what it holds\n");
            const Refusal notShot =
                options_.screenshot.empty()
                    ? Refusal::none()
                    : Refusal("sneakout: no screenshot: the display went away before it");
            const int status = finish(engine, summary, cuesCheck, played,
                                      lateRecording ? lateRecording : notRecorded, notShot);
            std::fflush(nullptr);
            std::_Exit(status);
        });
        notRecorded = window->play(engine, step);
    } else {
        const float delta = 1.0f / options_.fps;
        for (std::int64_t frame = 1; frame <= options_.frames; ++frame)
            if (!step(frame, static_cast<double>(frame) / options_.fps, delta)) break;
    }
    if (const int signal = StopSignals::received())
        engine::Log::info("{}: the run ends here, as closing its window does",
                          StopSignals::name(signal));
    const Refusal notShot = screenshot(window ? window.get() : view.get(), engine);
    const int status = finish(engine, summary, cuesCheck, played, notRecorded, notShot);
    // The engine goes before the window does.
    if (window) window->onDisplayLost(nullptr);
    return status;
}

int HeadlessRunner::finish(engine::Engine& engine, const RunSummary& summary,
                           const CuesCheck& cuesCheck, double played, const Refusal& notRecorded,
                           const Refusal& notShot) {
    // The last save comes after the scenes are gone, so the closing lines follow it.
    engine.shutDown();
    if (options_.checkCues) fmt::print(out_, "I {}\n", cuesCheck.line());
    fmt::print(out_, "I {}\n", summary.line(played));
    const Refusal notSaved = unsaved(engine.settings());
    const Refusal configurationNotSaved = unsaved(engine.configuration());
    const Refusal* failures[] = {&notRecorded, &notShot, &notSaved, &configurationNotSaved};
    for (const Refusal* failure : failures)
        if (*failure) fmt::print(err_, "{}\n", failure->reason());
    return notRecorded || notShot || notSaved || configurationNotSaved ? kExitNotSaved : kExitOk;
}

Refusal HeadlessRunner::screenshot(GameView* view, engine::Engine& engine) {
    if (options_.screenshot.empty() || !view) return Refusal::none();
    const render::FrameStats stats = view->render(engine);
    if (Refusal refusal = view->save(options_.screenshot))
        return Refusal("sneakout: " + refusal.reason());
    const engine::Vec2 frame = view->frame();
    fmt::print(out_, "I screenshot {} ({}x{}, {} draw calls, {} triangles)\n",
               options_.screenshot.string(), frame.x, frame.y, stats.drawCalls, stats.triangles);
    return Refusal::none();
}

} // namespace app
