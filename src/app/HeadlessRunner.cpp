#include "app/HeadlessRunner.h"

#include "app/ExitStatus.h"
#include "app/SceneProbe.h"
#include "app/ScriptPlayer.h"
#include "app/StreamLog.h"
#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "services/TouchInput.h"

#include <algorithm>
#include <fmt/format.h>

namespace app {

namespace {

constexpr const char* kBootScene = "Boot";

// "" or why the command names what this build does not have.
std::string unknownName(const ScriptCommand& command) {
    const auto& registry = engine::ComponentRegistry::instance();
    if (command.target && !registry.contains(command.target->type()))
        return fmt::format("no component type \"{}\"", command.target->type());
    using Kind = ScriptCommand::Kind;
    const auto& buttons = services::TouchInput::kButtons;
    if ((command.kind == Kind::Press || command.kind == Kind::Release) &&
        std::ranges::find(buttons, command.button) == buttons.end())
        return fmt::format("no button \"{}\" (press and release take {}; an on-screen button "
                           "is clicked with call PATH#Button.Click)",
                           command.button, fmt::join(buttons, " or "));
    return {};
}

} // namespace

int HeadlessRunner::run() {
    const std::string reason = prepare();
    if (!reason.empty()) {
        fmt::print(err_, "{}\n", reason);
        return kExitRefused;
    }
    const int status = play();
    std::fflush(out_);
    return status;
}

std::string HeadlessRunner::prepare() {
    for (const std::string& what : options_.traces)
        if (std::string reason = tracer_.add(what); !reason.empty()) return reason;
    tracer_.setEvery(options_.traceEvery);
    if (!options_.inputFile.empty()) {
        if (std::string reason = script_.load(options_.inputFile); !reason.empty()) return reason;
        if (std::string reason = checkScriptNames(); !reason.empty()) return reason;
    }
    return checkScenes();
}

// The objects of a call may come later, but a type no scene can hold, or a
// button nothing reads, is a typo worth refusing at once: the first such
// line in the file.
std::string HeadlessRunner::checkScriptNames() const {
    int line = 0;
    std::string reason;
    for (const ScriptCommand& command : script_.commands()) {
        if (!reason.empty() && command.line >= line) continue;
        if (std::string wrong = unknownName(command); !wrong.empty()) {
            line = command.line;
            reason = std::move(wrong);
        }
    }
    return reason.empty() ? reason : fmt::format("{}:{}: {}", script_.name(), line, reason);
}

std::string HeadlessRunner::checkScenes() const {
    SceneProbe probe(options_.assetsDir);
    if (std::string reason = probe.install(); !reason.empty()) return reason;
    // The first section counts from the run's start, not from a scene.
    const auto& sections = script_.sections();
    for (std::size_t i = 1; i < sections.size(); ++i)
        if (std::string missing = probe.notInBuild(sections[i].scene); !missing.empty())
            return fmt::format("{}:{}: {}", script_.name(), sections[i].line, missing);
    for (const std::string& name : {std::string(kBootScene), options_.scene})
        if (std::string missing = probe.notInBuild(name); !missing.empty())
            return "sneakout: " + missing;
    // Play may reach any of them: a broken punishment level must not wait for the first catch.
    return probe.buildAll();
}

int HeadlessRunner::play() {
    StreamLog log(out_);
    engine::Engine engine(engine::EngineConfig{options_.dataDir, options_.seed});
    // Made before Boot starts, so a script can count from Boot's start too.
    ScriptPlayer player(script_, engine);
    engine::Refusal refusal = engine::SceneCatalog::install(engine, options_.assetsDir);
    if (!refusal) refusal = engine.scenes().startNow(kBootScene);
    if (refusal) {
        fmt::print(err_, "{}\n", refusal.reason());
        return kExitRefused;
    }
    if (options_.scene != kBootScene) engine.scenes().load(options_.scene);

    const float delta = 1.0f / options_.fps;
    for (std::int64_t frame = 1; frame <= options_.frames; ++frame) {
        const double time = static_cast<double>(frame) / options_.fps;
        if (!player.runDue(time)) break;
        engine.frame(delta);
        tracer_.afterFrame(frame, time, engine, out_);
        if (engine.quitRequested()) break;
    }
    return kExitOk;
}

} // namespace app
