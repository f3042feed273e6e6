#pragma once

#include "app/InputScript.h"
#include "engine/refusal/Refusal.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

// Feeds an input script into a running engine. A call is resolved when it
// runs, as its object may come with a later scene; one that misses its
// target logs an error line and the run goes on. A section begins on the
// first frame of its scene: scenes started before the player was made are
// not seen.
class ScriptPlayer {
public:
    ScriptPlayer(const InputScript& script, engine::Engine& engine);

    // Runs the commands due by unscaled `time`, the time of the frame about
    // to run; false once one is quit.
    bool runDue(double time);

private:
    // A scene that started since the last frame has its first frame now.
    void noteSceneStart(double time);
    bool due(const ScriptCommand& command, double time) const;
    void run(const ScriptCommand& command);
    void call(const ScriptCommand& command);
    // None when the call was made, else why not.
    engine::Refusal tryCall(const ScriptCommand& command);

    const InputScript& script_;
    engine::Engine& engine_;
    std::size_t next_ = 0;
    // When each section began, in unscaled seconds; sections begin in order.
    std::vector<double> sectionBegins_{0.0};
    std::uint64_t startsSeen_;
};

} // namespace app
