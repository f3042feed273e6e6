/*
 * Checks trace requests as they are added and, after the chosen frames, prints one line per
 * request in the order they came. A request is kept as its text plus, for anything but time and
 * scene, a parsed component path. That path is looked up again for each print, so an object may
 * come and go during the run and its line just switches between a value and null.
 */
#include "app/Tracer.h"

#include "engine/Engine.h"
#include "engine/content/ComponentJson.h"
#include "engine/math/Euler.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/ComponentRegistry.h"

#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace app {

namespace {

// Up to six decimals without trailing zeros: 0.016667, 0.5, 2.
std::string formatSeconds(double seconds) {
    std::string text = fmt::format("{:.6f}", seconds);
    // The point stops the erasing, so 10.000000 becomes "10." and then "10", keeping its own zero.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

constexpr std::string_view kTransform = "Transform";

// Rounds to four decimals in double, so that 0.1f prints as 0.1 and not with the digits a float
// gains when widened.
nlohmann::json rounded(const engine::Vec3& v) {
    // Adding zero turns a rounded -0 into 0.
    auto round = [](float value) {
        return std::round(static_cast<double>(value) * 1e4) / 1e4 + 0.0;
    };
    return {round(v.x), round(v.y), round(v.z)};
}

// Where an object stands: world position, rotation as Euler degrees, and
// whether it is shown.
std::string poseOf(const engine::SceneObject& object) {
    const nlohmann::json pose{{"active", object.activeInHierarchy()},
                              {"position", rounded(object.position())},
                              {"rotation", rounded(engine::toEulerDegrees(object.rotation()))}};
    return pose.dump();
}

} // namespace

engine::Refusal Tracer::add(std::string_view what) {
    Target target{std::string(what), std::nullopt};
    if (what != "time" && what != "scene") {
        target.component = ComponentPath::parse(what);
        if (!target.component)
            return engine::Refusal(fmt::format(
                "sneakout: --trace {}: expected time, scene, PATH#Component or PATH#Transform",
                what));
        // Transform passes without the registry because valueOf answers it from the object itself,
        // not from a component.
        if (target.component->type() != kTransform &&
            !engine::ComponentRegistry::instance().contains(target.component->type()))
            return engine::Refusal(fmt::format("sneakout: --trace {}: no component type \"{}\"",
                                               what, target.component->type()));
    }
    targets_.push_back(std::move(target));
    return engine::Refusal::none();
}

// The interval divides the frame number, so it must not be 0; with 3, frames 3, 6 and 9 are
// printed.
void Tracer::afterFrame(std::int64_t frame, double time, engine::Engine& engine,
                        std::FILE* out) const {
    // A run with nothing traced formats nothing.
    if (targets_.empty() || frame % every_ != 0) return;
    const std::string seconds = formatSeconds(time);
    for (const Target& target : targets_)
        fmt::print(out, "T {} {} {} {}\n", frame, seconds, target.what, valueOf(target, engine));
}

std::string Tracer::valueOf(const Target& target, engine::Engine& engine) const {
    // This has to come before the general component case, which would try to resolve Transform as
    // a component.
    if (target.component && target.component->type() == kTransform) {
        const engine::SceneObject* object = target.component->findObject(engine.scenes());
        return object ? poseOf(*object) : "null";
    }
    if (target.component) {
        engine::Component* component = target.component->resolve(engine.scenes());
        return component ? engine::ComponentJson::fields(*component) : "null";
    }
    if (target.what == "time")
        return fmt::format("{{\"timeScale\": {}}}", engine.time().timeScale());
    const engine::Scene* running = engine.scenes().active();
    return running ? fmt::format("{{\"name\": {}}}", nlohmann::json(running->name()).dump())
                   : "null";
}

} // namespace app
