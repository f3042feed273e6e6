/*
 * Once a frame, runDue() notes whether a scene has started, then runs the script's commands in
 * order up to the first that is not due. A command is due when its section has begun and its time,
 * added to that beginning, has been reached. Input commands go to the engine's input; a call is
 * resolved against the scenes as they stand at that moment, its argument converted to the kind the
 * operation asks for. next_ and sectionBegins_ carry the progress between frames.
 */
#include "app/ScriptPlayer.h"

#include "app/StrictParse.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Operations.h"

namespace app {

namespace {

using engine::Refusal;

// A frame's time is a rounded quotient; a command written at exactly that
// time must still be due on that frame.
constexpr double kTimeTolerance = 1e-9;

// The word brings its own article to fit "needs {} argument": Int gives "needs an int argument".
const char* kindName(engine::ArgKind kind) {
    switch (kind) {
    case engine::ArgKind::None:
        return "no";
    case engine::ArgKind::Int:
        return "an int";
    case engine::ArgKind::Float:
        return "a float";
    case engine::ArgKind::Bool:
        return "a bool";
    case engine::ArgKind::String:
        return "a string";
    }
    return "an unknown";
}

// An empty result means that the text does not read as the kind. None gives the same result, so
// tryCall deals with that kind before it comes here.
std::optional<engine::OperationArg> convert(engine::ArgKind kind, const std::string& text) {
    switch (kind) {
    case engine::ArgKind::None:
        return std::nullopt;
    case engine::ArgKind::Int:
        if (auto value = StrictParse::toInt(text)) return *value;
        return std::nullopt;
    case engine::ArgKind::Float:
        if (auto value = StrictParse::toFloat(text)) return *value;
        return std::nullopt;
    case engine::ArgKind::Bool:
        if (auto value = StrictParse::toBool(text)) return *value;
        return std::nullopt;
    case engine::ArgKind::String:
        return text;
    }
    return std::nullopt;
}

} // namespace

ScriptPlayer::ScriptPlayer(const InputScript& script, engine::Engine& engine)
    : script_(script), engine_(engine), startsSeen_(engine.scenes().startCount()) {
}

bool ScriptPlayer::runDue(double time) {
    // Must come before the loop: a section that begins on this frame can then run its "at 0"
    // commands on this frame too.
    noteSceneStart(time);
    const auto& commands = script_.commands();
    // Stops at the first command that is not due, so nothing overtakes it: while a section waits
    // for its scene, the commands of later sections wait as well. next_ moves on before the
    // command runs, so each runs at most once.
    while (next_ < commands.size() && due(commands[next_], time)) {
        const ScriptCommand& command = commands[next_++];
        if (command.kind == ScriptCommand::Kind::Quit) return false;
        run(command);
    }
    return true;
}

void ScriptPlayer::noteSceneStart(double time) {
    const engine::SceneManager& scenes = engine_.scenes();
    if (scenes.startCount() == startsSeen_) return;
    // Taken as seen even when the scene is not the awaited one, so that a later frame does not
    // match the same start again.
    startsSeen_ = scenes.startCount();
    const auto& sections = script_.sections();
    // The number of sections begun is also the index of the next to begin. At most one begins per
    // call, so two sections in a row that name the same scene need two starts of it.
    const std::size_t waiting = sectionBegins_.size();
    if (waiting < sections.size() && scenes.active() &&
        scenes.active()->name() == sections[waiting].scene)
        sectionBegins_.push_back(time);
}

bool ScriptPlayer::due(const ScriptCommand& command, double time) const {
    // The size test guards the index: a section that has not begun has no entry. With a section
    // begun at 12.5, a command at 0.5 is due on the first frame whose time reaches 13.0.
    return command.section < sectionBegins_.size() &&
           sectionBegins_[command.section] + command.at <= time + kTimeTolerance;
}

void ScriptPlayer::run(const ScriptCommand& command) {
    engine::Input& input = engine_.input();
    switch (command.kind) {
    case ScriptCommand::Kind::Call:
        call(command);
        break;
    case ScriptCommand::Kind::Press:
        input.press(command.button);
        break;
    case ScriptCommand::Kind::Release:
        input.release(command.button);
        break;
    case ScriptCommand::Kind::Move:
        input.setMove(command.axes);
        break;
    case ScriptCommand::Kind::Look:
        input.addLook(command.axes);
        break;
    // runDue returns on a quit before it gets here; the case keeps the switch complete.
    case ScriptCommand::Kind::Quit:
        break;
    }
}

void ScriptPlayer::call(const ScriptCommand& command) {
    const Refusal refusal = tryCall(command);
    if (!refusal) return;
    engine::Log::error("{}:{}: call {}.{}: {}", script_.name(), command.line,
                       command.target->text(), command.operation, refusal.reason());
}

Refusal ScriptPlayer::tryCall(const ScriptCommand& command) {
    // Set for a Call, the only kind that leads here. Object, component, operation and argument are
    // checked in that order, and the operation is called only once all of them fit.
    const ComponentPath& target = *command.target;
    engine::SceneObject* object = target.findObject(engine_.scenes());
    if (!object) return Refusal(fmt::format("no object {}", target.objectPath()));
    engine::Component* component = target.findComponent(*object);
    if (!component) return Refusal(fmt::format("{} has no {}", target.objectPath(), target.type()));
    auto kind = engine::Operations::argKind(*component, command.operation);
    // An empty kind means there is no such operation; ArgKind::None means there is one and it
    // takes no argument.
    if (!kind)
        return Refusal(fmt::format("{} has no operation {}", target.type(), command.operation));
    if (*kind == engine::ArgKind::None) {
        if (command.argument) return Refusal("takes no argument");
        engine::Operations::call(*component, command.operation);
        return Refusal::none();
    }
    if (!command.argument) return Refusal(fmt::format("needs {} argument", kindName(*kind)));
    auto arg = convert(*kind, *command.argument);
    if (!arg)
        return Refusal(
            fmt::format("needs {} argument, got \"{}\"", kindName(*kind), *command.argument));
    engine::Operations::call(*component, command.operation, *arg);
    return Refusal::none();
}

} // namespace app
