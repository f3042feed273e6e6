#pragma once

#include "app/ComponentPath.h"
#include "engine/refusal/Refusal.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

// Prints traced values after frames as "T <frame> <time> <what> <json>":
// `time` gives the time scale, `scene` the running scene's name,
// PATH#Component the component's fields and PATH#Transform the object's
// world pose and whether it is shown, or null while it is absent.
class Tracer {
public:
    // None or why `what` cannot be traced.
    engine::Refusal add(std::string_view what);
    void setEvery(int frames) { every_ = frames; }
    bool empty() const { return targets_.empty(); }

    // Prints the traces of `frame` (counted from 1) when it is one to trace;
    // `time` is unscaled seconds since the run began.
    void afterFrame(std::int64_t frame, double time, engine::Engine& engine, std::FILE* out) const;

private:
    struct Target {
        std::string what;
        std::optional<ComponentPath> component;
    };
    std::string valueOf(const Target& target, engine::Engine& engine) const;

    std::vector<Target> targets_;
    int every_ = 1;
};

} // namespace app
