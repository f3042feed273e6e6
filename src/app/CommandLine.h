#pragma once

namespace app {

// The `sneakout` command line: a headless run, `scenes`, `scene` and `settings`.
class CommandLine {
public:
    // Parses the arguments and does what they ask; the process's exit status.
    static int run(int argc, char** argv);
};

} // namespace app
