#pragma once

namespace app {

// What the process tells its caller.
enum ExitStatus : int {
    kExitOk = 0,
    // A store that cannot be read or written, or a key that is not there.
    kExitFailed = 1,
    // Bad arguments, input scripts or scene files: nothing ran.
    kExitRefused = 2,
    // A run that ended, but could not save all it wrote to its store, its
    // screenshot or its recording.
    kExitNotSaved = 3,
};

} // namespace app
