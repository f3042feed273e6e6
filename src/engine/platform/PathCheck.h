#pragma once

#include "engine/refusal/Refusal.h"

#include <filesystem>

namespace engine {

// What the game asks the filesystem about a path from outside, in the forms
// that never throw: a symlink loop or a name too long is refused with the
// system's reason, like a missing file, where it would end the game.
class PathCheck {
public:
    // True only when nothing is there; false for a path that cannot be resolved.
    static bool missing(const std::filesystem::path& path);
    // None for a regular file, else "cannot open PATH" (with the system's
    // reason when it gives one) or "cannot read PATH: not a regular file":
    // opening a pipe waits for its writer, a device may never end.
    static Refusal readable(const std::filesystem::path& file);
    // None for a regular file or a name not taken yet, else "cannot write
    // PATH: not a regular file" or "cannot write PATH: <the system's reason>".
    static Refusal writable(const std::filesystem::path& file);
};

} // namespace engine
