#pragma once

#include "app/InputScript.h"

#include <cstddef>
#include <string>

namespace engine {
class Engine;
}

namespace app {

// Feeds an input script into a running engine. A call is resolved when it
// runs, as its object may come with a later scene; one that misses its
// target logs an error line and the run goes on.
class ScriptPlayer {
public:
    ScriptPlayer(const InputScript& script, engine::Engine& engine)
        : script_(script), engine_(engine) {}

    // Runs the commands due by unscaled `time`; false once one is quit.
    bool runDue(double time);

private:
    void run(const ScriptCommand& command);
    void call(const ScriptCommand& command);
    // "" when the call was made, else why not.
    std::string tryCall(const ScriptCommand& command);

    const InputScript& script_;
    engine::Engine& engine_;
    std::size_t next_ = 0;
};

} // namespace app
